#pragma once
// The engine's log: plain lines with a level, to stderr and to any attached sinks.
// Tests attach a sink to assert on what a feature logged. On stderr, one line repeated more than
// kRepeatLines times within kRepeatWindow is held back for the rest of the window; its next copy
// after that says how many were held back. Sinks see every line, unless added `asWritten`.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Debug lines reach the sinks always and stderr only when debug output is on.
enum class LogLevel { Info, Warning, Error, Debug };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static constexpr int kRepeatLines = 5;
    static constexpr std::chrono::milliseconds kRepeatWindow{10000};

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Debug(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Adds a sink; returns an id for RemoveSink. Sinks run on the thread that logs. An
    // `asWritten` sink sees the lines as stderr does, repeats held back.
    static int AddSink(Sink sink, bool asWritten = false);
    static void RemoveSink(int id);
    // Quiet stops the stderr copy (tests that log on purpose); sinks still run.
    static void SetQuiet(bool quiet);
    // Debug lines on stderr too (the app turns it on when MIRELOT_LOG_DEBUG is set).
    static void SetDebugOutput(bool on);
    // Tests: another repeat limit (a process reset restores the default).
    static void SetRepeatLimit(int lines, std::chrono::milliseconds window);
};

// Collects log lines while alive; for tests.
class LogCapture {
public:
    explicit LogCapture(bool asWritten = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

} // namespace engine
