#pragma once
// One payout of a claimed promotional code.
#include "engine/json/Json.h"

#include "game/Net/eRewardType.h"

#include <cstdint>
#include <string>

namespace game {

struct RewardBundle {
    std::string reward_type;
    std::int32_t quantity = 0;

    // Coins when the type reads "COINS" in any case; gems for any other text.
    eRewardType type() const;
};
MIRELOT_JSON_RECORD(RewardBundle, reward_type, quantity)

} // namespace game
