/*
 * Serves the time from one of three sources: a simulated instant, a cached network time or the
 * device clock. Now prefers the simulated one and otherwise uses CurrentTime, which reads
 * cachedTime only once isInitialized is set. UpdateCache adds one frame's delta, so it needs
 * exactly one call per frame; until a server has answered it also calls Init about once a second.
 * All of this state is static, so the reset hook restores it.
 */
#include "framework/TimeManager/CastleTime.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/platform/IDeviceClock.h"
#include "engine/platform/Platform.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace fw {
namespace {
engine::ProcessResetRegistration reset{"CastleTime", [] {
                                           CastleTime::simulatedTime = false;
                                           CastleTime::simulatedCastleTime = {};
                                           CastleTime::cachedTime = {};
                                           CastleTime::isInitialized = false;
                                           CastleTime::tryInitTimer = 0;
                                           CastleTime::failNum = 0;
                                           CastleTime::servers = {"pool.ntp.org", "time.google.com"};
                                           CastleTime::port = 123;
                                       }};

engine::DateTime DeviceNow() { return engine::platform::Platform::deviceClock()->Now(); }

int DaysSince18991230(engine::DateTime t) {
    static const engine::DateTime origin(1899, 12, 30);
    // Floor, unlike a plain cast, keeps times before the origin on their own day: twelve hours
    // before it gives -1, not 0. The date 1900-01-01 gives 2.
    return static_cast<int>(std::floor((t - origin).TotalDays()));
}

// Closes the socket on every way out.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};
} // namespace

engine::DateTime CastleTime::Now() { return simulatedTime ? simulatedCastleTime : CurrentTime(); }

engine::DateTime CastleTime::CurrentTime() { return isInitialized ? cachedTime : DeviceNow(); }

int CastleTime::Today() { return DaysSince18991230(CurrentTime()); }

// Going back eight hours makes 07:59 count towards the previous day and 08:00 open the new one.
int CastleTime::Day() { return DaysSince18991230(Now().AddHours(-8)); }

// Changes Now and Day but not CurrentTime and Today. The simulated time stands still until it is
// set again.
void CastleTime::SetSimulatedTime(engine::DateTime time) {
    simulatedCastleTime = time;
    simulatedTime = true;
}

void CastleTime::UpdateCache() {
    float dt = engine::Time::deltaTime();
    cachedTime = cachedTime.AddSeconds(dt);
    if (isInitialized) return;
    tryInitTimer += dt;
    if (tryInitTimer >= 1.0f) {
        tryInitTimer = 0;
        Init();
    }
}

void CastleTime::Init() {
    // NetTime raises failNum on each failure, so the servers take turns: at 0 servers[1] is asked,
    // at 1 servers[0].
    std::int64_t ms = (failNum % 2 != 0) ? NtpTime() : GoogleTime();
    if (ms >= 0) {
        engine::Log::Info("Time pulled from the internet!");
        engine::DateTime utc = engine::DateTime(1900, 1, 1, engine::DateTimeKind::Utc)
                                   .AddTicks(ms * engine::TimeSpan::TicksPerMillisecond);
        // The answer is in UTC, while cachedTime is kept as local time.
        cachedTime = engine::DateTime::SpecifyKind(utc, engine::DateTimeKind::Utc).ToLocalTime();
        isInitialized = true;
    } else {
        cachedTime = DeviceNow();
    }
}

std::int64_t CastleTime::NtpTime() { return NetTime(servers[0]); }
std::int64_t CastleTime::GoogleTime() { return NetTime(servers[1]); }

std::int64_t CastleTime::NetTime(const std::string& server) {
    auto fail = [&](int code) -> std::int64_t {
        engine::Log::Warning("Could not get " + server + " time " + std::to_string(code));
        ++failNum;
        return -1;
    };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int rc = getaddrinfo(server.c_str(), service.c_str(), &hints, &found); rc != 0 || !found) return fail(rc);
    Socket s;
    s.fd = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (s.fd < 0) {
        freeaddrinfo(found);
        return fail(errno);
    }
    // Bounds the wait in recv, since a lost datagram would otherwise block it for good. The split
    // gives 1 s and 0 microseconds for 1000 ms; 1500 would give 1 s and 500000.
    timeval timeout{kReceiveTimeoutMs / 1000, (kReceiveTimeoutMs % 1000) * 1000};
    setsockopt(s.fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // On a datagram socket this sends nothing; it fixes the peer, so send needs no address and
    // recv accepts datagrams from that peer only.
    int connected = connect(s.fd, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (connected != 0) return fail(errno);

    unsigned char message[48] = {};
    message[0] = 0x1B; // version 3, client mode
    if (send(s.fd, message, sizeof message, 0) != static_cast<ssize_t>(sizeof message)) return fail(errno);
    ssize_t got = recv(s.fd, message, sizeof message, 0);
    if (got < 0) return fail(errno);
    if (got < 48) return fail(EPROTO); // too short to hold a transmit timestamp

    auto word = [&](int at) {
        return (static_cast<std::uint64_t>(message[at]) << 24) | (static_cast<std::uint64_t>(message[at + 1]) << 16) |
               (static_cast<std::uint64_t>(message[at + 2]) << 8) | static_cast<std::uint64_t>(message[at + 3]);
    };
    // The transmit timestamp is two big-endian words: whole seconds, then a fraction in units of
    // 1/2^32 s. A fraction of 0x80000000 adds 500 ms. Each word is below 2^32, so the products by
    // 1000 fit in 64 bits.
    std::uint64_t seconds = word(40);
    std::uint64_t fraction = word(44);
    auto ms = static_cast<std::int64_t>(seconds * 1000 + (fraction * 1000) / 0x100000000ULL);
    engine::Log::Info("Time pulled from " + server);
    return ms;
}

} // namespace fw
