#pragma once
// The clock's day model (the data asset "TimeConfig/TimeConfig"): a day of `dayDuration` blocks
// divided into named periods, in the order of `colorByPeriod`. Only the demonstration uses it.
#include "engine/core/DateTime.h"

#include "framework/TimeManager/TimeManagementUI.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

class TimeConfiguration {
public:
    static constexpr const char* assetPath = "TimeConfig/TimeConfig";

    int minuteDuration = 60;
    int hourDurationInMinutes = 60;
    int dayDuration = 24;
    std::vector<std::string> dayPeriodNames{"Day", "Night"};
    // An ordered map: each period once, in the order the blocks of a day take them.
    std::vector<std::pair<eDayPeriods, TimeManagementUI>> colorByPeriod;

    int blockDuration() const { return minuteDuration * hourDurationInMinutes; }
    int dayLenght() const { return dayDuration; }

    int GetBlocksPerPeriod(eDayPeriods period) const;
    eDayPeriods GetPeriobByBlockIndex(int index) const;
    std::vector<TimeManagementUI> GetArrangedTimeDay() const;
    int GetCurrentTimePeriod(engine::DateTime time) const;

    // Reads the asset's JSON; members missing or of the wrong kind keep their defaults, a period
    // named twice keeps its first entry. Logs what it skips.
    static TimeConfiguration FromJson(std::string_view text);
};

} // namespace fw
