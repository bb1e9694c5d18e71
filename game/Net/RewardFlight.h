#pragma once
// Pays a promotional bundle: the wallet is credited at once (closing the screen loses nothing)
// and one coin or gem flies to the currency counter for show. Quantities outside
// (0, 1,000,000] are refused and logged. True when credited.
#include "game/Net/eRewardType.h"

#include <cstdint>

namespace game {

bool CreditWithFlight(eRewardType type, std::int64_t quantity);

} // namespace game
