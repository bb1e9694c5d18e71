#pragma once
// One row of the serpent path's reward table as the scene fills it: a kind, a fixed amount and
// optional amounts to pick from.
#include "game/Release/eSerpentReward.h"

#include <cstdint>
#include <vector>

namespace game {

struct SerpentRewardPair {
    eSerpentReward type = eSerpentReward::Decoration;
    std::int32_t normalValue = 0;
    std::vector<std::int32_t> randomValues;

    // A uniform pick of randomValues when it has any, else normalValue.
    std::int32_t value() const;
};

} // namespace game
