#pragma once
// The arithmetic of the love, hunger and clean needs: a need is 100 for 300 s after its start
// date, then falls linearly to 0 at 3600 s; one point is 33 s of the fall. Pure functions so the
// timers, the notifications and the tests share one definition.
#include <cstdint>

namespace game {

class NeedCurve {
public:
    static constexpr int cooldownseconds = 300;
    static constexpr int totalTimeWithoutCoolDown = 3300;
    static constexpr int totalTimeWithCooldown = 3600;

    // The need's level t seconds after its start date (t may be negative: a future start).
    static float LevelAt(double secondsSinceStart);
    // How many seconds before now the start date goes after adding the points (negative points
    // lower the need); 0 means "now", a full need with a fresh grace period.
    static std::int64_t RefillStartOffset(double secondsSinceStart, int points);
    // How many seconds before now the start date goes for a need at the percent.
    static double PercentageStartOffset(int percent);
};

} // namespace game
