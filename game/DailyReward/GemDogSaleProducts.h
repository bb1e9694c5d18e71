#pragma once
// One sale of the gem dog's list: what it costs and what it gives.
#include "game/Currency/eCurrencyType.h"

#include <cstdint>

namespace game {

struct GemDogSaleProducts {
    std::int32_t CostValue = 0;
    eCurrencyType CostType = eCurrencyType::free;
    std::int32_t ProductValue = 1;
    eCurrencyType ProductType = eCurrencyType::gem;
};

} // namespace game
