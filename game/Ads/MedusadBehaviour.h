#pragma once
// The jellyfish: away until the pet grew up after a release ("CanShowMEDUSAD"), checked every
// 15 s; a watched ad pays 75 coins at once, with ten coin flights from the pet; back after 15
// minutes. Testers with the debug keys collect it with the A key.
#include "engine/core/Coroutine.h"
#include "engine/scene/Handle.h"

#include "game/Ads/AdOffer.h"

namespace engine {
class Animator;
}

namespace game {

class MedusadBehaviour : public AdOffer {
public:
    static inline const std::string key = "MEDUSADAD";
    static constexpr float checkEvery = 15.f;
    MedusadBehaviour() : AdOffer(key, 75, engine::TimeSpan(0, 15, 0), e_TypeOfReward::getotherReward) {}

    engine::Handle<engine::Animator> medusadAnimator;

protected:
    void OnEnable() override;
    void Update() override;
    void BeforeAd() override;
    void Pay() override;

private:
    engine::Routine Watch();
};

} // namespace game
