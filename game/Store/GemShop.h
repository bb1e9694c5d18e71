#pragma once
// The shop page's exchange: one gem for 300 coins (flown into the counter), 500 coins for one gem.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class GemShop : public engine::MonoBehaviour {
public:
    static constexpr int coinsForAGem = 300;
    static constexpr int coinsPerGem = 500;

    // Bound to the two exchange buttons.
    void ChangeGemsToCoins();
    void ChangeCoinsToGems();
};

} // namespace game
