#pragma once
// How one period of the day model is shown: its colours and how many blocks it covers.
#include "engine/core/Color.h"

#include "framework/TimeManager/eDayPeriods.h"

namespace fw {

struct TimeManagementUI {
    engine::Color periodColor{1.f, 1.f, 1.f, 1.f};
    engine::Color textColor{0.f, 0.f, 0.f, 1.f};
    int blocksOnDay = 1;
    eDayPeriods ownerPeriod = eDayPeriods::none;
};

} // namespace fw
