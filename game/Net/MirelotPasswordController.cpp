/*
 * Hands the quantity of a gem or coin bundle to CreditWithFlight together with the matching reward
 * type.
 */
#include "game/Net/MirelotPasswordController.h"

#include "game/Net/RewardFlight.h"

namespace game {

void MirelotPasswordController::GiveGems(const fw::RewardResponseData& bundle) {
    CreditWithFlight(eRewardType::GEMS, bundle.quantity);
}

void MirelotPasswordController::GiveCoins(const fw::RewardResponseData& bundle) {
    CreditWithFlight(eRewardType::COINS, bundle.quantity);
}

} // namespace game
