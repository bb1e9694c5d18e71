#pragma once
// A network-time (SNTP) server on 127.0.0.1 and an ephemeral UDP port, for the clock's client:
// it records the first byte of each request and answers with a scripted transmit timestamp, or
// keeps silent. Runs on its own thread; stops when destroyed.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace peers {

class TestSntpServer {
public:
    TestSntpServer();
    ~TestSntpServer();
    TestSntpServer(const TestSntpServer&) = delete;
    TestSntpServer& operator=(const TestSntpServer&) = delete;

    int port() const { return port_; }
    // The answer's transmit timestamp: whole seconds and fraction since 1900 (big-endian on the wire).
    std::atomic<std::uint32_t> seconds{0};
    std::atomic<std::uint32_t> fraction{0};
    std::atomic<bool> silent{false};

    std::vector<std::uint8_t> firstBytes() const;

private:
    void Serve();

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> firstBytes_;
};

} // namespace peers
