#pragma once
// Values for Screen::sleepTimeout besides a number of seconds.
namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

} // namespace engine
