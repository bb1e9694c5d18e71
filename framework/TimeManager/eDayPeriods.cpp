/*
 * Converts periods to names and back; parsing compares against ToString, so both directions share
 * one set of names.
 */
#include "framework/TimeManager/eDayPeriods.h"

namespace fw {

std::string_view ToString(eDayPeriods period) {
    switch (period) {
    case eDayPeriods::none: return "none";
    case eDayPeriods::Dawn: return "Dawn";
    case eDayPeriods::Day: return "Day";
    case eDayPeriods::Dusk: return "Dusk";
    case eDayPeriods::Night: return "Night";
    }
    // Reached only by a value cast from outside the enum.
    return "none";
}

std::optional<eDayPeriods> ParseDayPeriod(std::string_view text) {
    // The bound 4 is the last enumerator; a new period needs it raised here, in the digit test
    // below and in TimeConfiguration::FromJson.
    for (int i = 0; i <= 4; ++i)
        if (text == ToString(static_cast<eDayPeriods>(i))) return static_cast<eDayPeriods>(i);
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '4') return static_cast<eDayPeriods>(text[0] - '0');
    return std::nullopt;
}

} // namespace fw
