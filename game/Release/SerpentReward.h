#pragma once
// The reward one release pays, decided before it is credited: a decoration (item), coins or
// gems (amount).
#include "game/Release/eSerpentReward.h"

namespace game {

struct SerpentReward {
    eSerpentReward type = eSerpentReward::None;
    int amount = 0;
    int item = -1;

    bool operator==(const SerpentReward&) const = default;
};

} // namespace game
