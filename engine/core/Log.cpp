/*
 * Sends each log line to stderr and to the attached sinks, thinning out repeats. Write takes one
 * lock to count the line through Admit and to copy the sinks and flags, then does all output with
 * the lock released. A sink therefore gets either every line or the thinned stream, depending on
 * how it was added. LogCapture is such a sink, storing lines for as long as it lives.
 */
#include "engine/core/Log.h"

#include "engine/core/ProcessReset.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;

// How often one line has come in its current window.
struct Repeat {
    Clock::time_point windowStart;
    int passed = 0;
    long suppressed = 0;
};

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    std::map<int, bool> asWritten;
    int nextId = 1;
    bool quiet = false;
    bool debugOutput = false;
    int repeatLines = Log::kRepeatLines;
    Clock::duration repeatWindow = Log::kRepeatWindow;
    std::unordered_map<std::string, Repeat> repeats; // keyed by level and text
};
// Built on first use, so code running during static initialisation can already log or add a sink.
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Debug: return "[debug] ";
    default: return "";
    }
}
// Only the repeat counts and limits go back to their defaults; sinks, the quiet flag and debug
// output stay as they are.
ProcessResetRegistration reset{"Log", [] {
                                   std::lock_guard lock(State().mutex);
                                   State().repeats.clear();
                                   State().repeatLines = Log::kRepeatLines;
                                   State().repeatWindow = Log::kRepeatWindow;
                               }};

// Whether this line goes out, and with how many copies held back before it. The same line past
// `repeatLines` in one window (a write failing every frame on a full disk) is held back; the
// next copy after the window says how many were.
bool Admit(LogState& s, LogLevel level, std::string_view message, long& heldBack) {
    const auto now = Clock::now();
    // Bounds the memory used by lines that differ every time. Expired windows go first, and
    // everything goes if over 512 are still live; held-back counts dropped here are never
    // reported.
    if (s.repeats.size() > 512) {
        for (auto it = s.repeats.begin(); it != s.repeats.end();)
            it = now - it->second.windowStart >= s.repeatWindow ? s.repeats.erase(it) : std::next(it);
        if (s.repeats.size() > 512) s.repeats.clear();
    }
    // The level leads the key, so the same text as a warning and as an error is counted
    // separately.
    std::string key(1, static_cast<char>('0' + static_cast<int>(level)));
    key.append(message);
    auto [it, fresh] = s.repeats.try_emplace(std::move(key));
    Repeat& r = it->second;
    // With a limit of 5, eight copies in one window pass five and suppress three; the first copy
    // after the window gets heldBack = 3 and starts a new window with itself as the one passed. A
    // fresh entry reports 0.
    if (fresh || now - r.windowStart >= s.repeatWindow) {
        heldBack = r.suppressed;
        r = Repeat{now, 1, 0};
        return true;
    }
    if (r.passed < s.repeatLines) {
        ++r.passed;
        return true;
    }
    ++r.suppressed;
    return false;
}
} // namespace

void Log::SetRepeatLimit(int lines, std::chrono::milliseconds window) {
    std::lock_guard lock(State().mutex);
    State().repeatLines = lines;
    State().repeatWindow = window;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // Copies, so that sinks run without the mutex: it is not recursive, and a sink that logs or
    // removes itself would otherwise deadlock. A sink removed meanwhile by another call may still
    // get this line.
    std::map<int, Sink> sinks;
    std::map<int, bool> asWritten;
    bool quiet;
    bool admitted;
    long heldBack = 0;
    {
        std::lock_guard lock(State().mutex);
        // Counting happens even when stderr is quiet, because asWritten sinks depend on the result
        // too.
        admitted = Admit(State(), level, message, heldBack);
        sinks = State().sinks;
        asWritten = State().asWritten;
        quiet = State().quiet || (level == LogLevel::Debug && !State().debugOutput);
    }
    std::string withCount;
    if (heldBack > 0) {
        withCount.assign(message);
        withCount += " (and " + std::to_string(heldBack) + " more times before, not shown)";
    }
    const std::string_view written = heldBack > 0 ? std::string_view(withCount) : message;
    if (admitted && !quiet)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(written.size()), written.data());
    // Ids only grow and the map is ordered, so sinks run in the order they were added. Plain sinks
    // get the original text, without the count suffix.
    for (auto& [id, sink] : sinks) {
        if (!asWritten[id])
            sink(level, message);
        else if (admitted)
            sink(level, written);
    }
}

int Log::AddSink(Sink sink, bool asWritten) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().sinks.emplace(id, std::move(sink));
    State().asWritten.emplace(id, asWritten);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
    State().asWritten.erase(id);
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

void Log::SetDebugOutput(bool on) {
    std::lock_guard lock(State().mutex);
    State().debugOutput = on;
}

// The sink holds this object's address, which is why the class can't be copied and the destructor
// must remove the sink.
LogCapture::LogCapture(bool asWritten)
    : id_(Log::AddSink([this](LogLevel level, std::string_view m) { lines_.emplace_back(level, std::string(m)); },
                       asWritten)) {}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (auto& [level, line] : lines_)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace engine
