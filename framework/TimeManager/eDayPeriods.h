#pragma once
// The named periods of the clock's day model.
#include <optional>
#include <string_view>

namespace fw {

enum class eDayPeriods : int { none = 0, Dawn = 1, Day = 2, Dusk = 3, Night = 4 };

std::string_view ToString(eDayPeriods period);
// By name (as written) or by number; nullopt for anything else.
std::optional<eDayPeriods> ParseDayPeriod(std::string_view text);

} // namespace fw
