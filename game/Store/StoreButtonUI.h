#pragma once
// A button that pays a purchase value in steps (bound to its animation: a step, then the rest).
#include "engine/scene/MonoBehaviour.h"

#include "game/Currency/eCurrencyType.h"

#include <cstdint>

namespace game {

class StoreButtonUI : public engine::MonoBehaviour {
public:
    std::int32_t steps = 5;
    eCurrencyType type = eCurrencyType::gem;
    std::int32_t PurchaseValue = 10;

    void CalLReward() {}
    // One unit of the button's currency.
    void AddStepReward();
    // What the steps left of the value.
    void AddFinalReward();
};

} // namespace game
