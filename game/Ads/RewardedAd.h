#pragma once
// The coin bubble: checked every fixed step; a watched ad pays 100 coins at once, with ten coin
// flights from the bubble; back after an hour.
#include "game/Ads/AdOffer.h"

namespace game {

class RewardedAd : public AdOffer {
public:
    static inline const std::string key = "NEXTREWARDEDAD";
    RewardedAd() : AdOffer(key, 100, engine::TimeSpan(1, 0, 0), e_TypeOfReward::give50Coins) {}

protected:
    void FixedUpdate() override { CheckAdSpawn(); }
    void Pay() override;
};

} // namespace game
