#pragma once
// The device clock the framework clock reads, with a network-time (SNTP) client that nothing
// starts: while it is not initialised, the time is the device's local time.
#include "engine/core/DateTime.h"

#include <array>
#include <cstdint>
#include <string>

namespace fw {

class CastleTime {
public:
    static inline bool simulatedTime = false;
    static inline engine::DateTime simulatedCastleTime;
    static inline engine::DateTime cachedTime;
    static inline bool isInitialized = false;
    static inline float tryInitTimer = 0;
    static inline int failNum = 0;

    // The two public time servers (settings) and the port they answer on.
    static inline std::array<std::string, 2> servers{"pool.ntp.org", "time.google.com"};
    static inline int port = 123;
    static constexpr int kReceiveTimeoutMs = 1000;

    static engine::DateTime Now();
    static engine::DateTime CurrentTime();
    // Whole days from 1899-12-30 to CurrentTime().
    static int Today();
    // The same count for Now(), a day starting at 08:00.
    static int Day();
    static void SetSimulatedTime(engine::DateTime time);

    // The network client (nothing calls these in the game).
    static void Init();
    static void UpdateCache();
    static std::int64_t NtpTime();
    static std::int64_t GoogleTime();
    // Milliseconds since 1900-01-01 UTC from an SNTP answer, or -1.
    static std::int64_t NetTime(const std::string& server);
};

} // namespace fw
