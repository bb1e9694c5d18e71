#pragma once
// The experience bubble: away until the pet first became a child ("CanShowXPAD"), hidden while
// the experience bar is full; a watched ad pops ten experience stickers; back after about 69
// minutes (1.15 h in single precision).
#include "engine/core/Coroutine.h"

#include "game/Ads/AdOffer.h"

namespace game {

class RewardedXPAD : public AdOffer {
public:
    static inline const std::string key = "NEXTREWARDEDXPAD";
    static constexpr float coolDownHours = 1.15f;
    RewardedXPAD()
        : AdOffer(key, 10, engine::TimeSpan::FromHours(static_cast<double>(coolDownHours)),
                  e_TypeOfReward::getotherReward) {}

protected:
    void OnEnable() override;
    bool MustHide() const override;
    void Pay() override;

private:
    engine::Routine Watch();
};

} // namespace game
