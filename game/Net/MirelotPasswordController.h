#pragma once
// The game's side of the framework's code field: gems and coins of a redeemed code are credited
// at once, each bundle with one gem or coin flying to the counter for show.
#include "framework/Http/PasswordController.h"

namespace game {

class MirelotPasswordController : public fw::PasswordController {
public:
    void GiveGems(const fw::RewardResponseData& bundle) override;
    void GiveCoins(const fw::RewardResponseData& bundle) override;
};

} // namespace game
