#include "game/Needs/NeedCurve.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Whole seconds, saturating so a date far in the past or future cannot overflow.
std::int64_t WholeSeconds(double t) {
    if (std::isnan(t)) return 0;
    constexpr double limit = 9.0e15;
    return static_cast<std::int64_t>(std::clamp(std::trunc(t), -limit, limit));
}

} // namespace

float NeedCurve::LevelAt(double secondsSinceStart) {
    const std::int64_t s = WholeSeconds(secondsSinceStart);
    if (s <= cooldownseconds) return 100.0f;
    const std::int64_t fall = std::min<std::int64_t>(s - cooldownseconds, totalTimeWithoutCoolDown);
    return 100.0f - static_cast<float>(fall) / static_cast<float>(totalTimeWithoutCoolDown) * 100.0f;
}

std::int64_t NeedCurve::RefillStartOffset(double secondsSinceStart, int points) {
    const std::int64_t deficit =
        std::clamp<std::int64_t>(WholeSeconds(secondsSinceStart) - cooldownseconds, 0, totalTimeWithoutCoolDown);
    // Integer division as designed: 3300 / -100 is exactly -33 seconds a point.
    const std::int64_t after = deficit + static_cast<std::int64_t>(totalTimeWithoutCoolDown / -100) * points;
    if (after > cooldownseconds) return cooldownseconds + after;
    return 0;
}

double NeedCurve::PercentageStartOffset(int percent) {
    if (percent >= 100) return 0.0;
    return static_cast<double>(totalTimeWithoutCoolDown) / 100.0 * (100 - percent) + cooldownseconds;
}

} // namespace game
