/*
 * Answers UDP time requests from a background thread that starts in the constructor and ends in
 * the destructor. Each pass of the loop waits briefly for a datagram, stores its first byte under
 * the mutex and, unless silent, replies to the sender. The scripted values are atomics read afresh
 * for each reply, so a test can change them while the server runs.
 */
#include "peers/TestSntpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace peers {

TestSntpServer::TestSntpServer() {
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd_ < 0) throw std::runtime_error("TestSntpServer: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("TestSntpServer: bind");
    socklen_t len = sizeof addr;
    // The address was bound with port 0, so the system chose a free port; this reads it back.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

TestSntpServer::~TestSntpServer() {
    stopping_ = true;
    // Joined before the close, so the loop never polls a closed descriptor.
    if (thread_.joinable()) thread_.join();
    close(fd_);
}

std::vector<std::uint8_t> TestSntpServer::firstBytes() const {
    std::lock_guard lock(mutex_);
    return firstBytes_;
}

void TestSntpServer::Serve() {
    while (!stopping_) {
        pollfd p{fd_, POLLIN, 0};
        // The 20 ms limit bounds how long the destructor waits for the loop to notice stopping_.
        if (poll(&p, 1, 20) <= 0) continue;
        std::uint8_t buffer[512];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t got = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (got <= 0) continue;
        {
            std::lock_guard lock(mutex_);
            firstBytes_.push_back(buffer[0]);
        }
        // Tested after recording, so a silent server still shows that the request arrived.
        if (silent) continue;
        std::uint8_t reply[48] = {};
        // In bits 00 011 100: leap indicator 0, version 3, mode 4.
        reply[0] = 0x1C; // version 3, server mode
        auto put = [&](int at, std::uint32_t v) {
            reply[at] = static_cast<std::uint8_t>(v >> 24);
            reply[at + 1] = static_cast<std::uint8_t>(v >> 16);
            reply[at + 2] = static_cast<std::uint8_t>(v >> 8);
            reply[at + 3] = static_cast<std::uint8_t>(v);
        };
        // Bytes 40 to 47 hold the transmit timestamp; the other fields stay zero.
        put(40, seconds);
        put(44, fraction);
        sendto(fd_, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), len);
    }
}

} // namespace peers
