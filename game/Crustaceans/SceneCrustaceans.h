#pragma once
// One crustacean on the tank's floor. Each tap pays a coin at once and throws a coin sticker
// that collects itself; the last of its taps sends it back to the manager in a puff.
#include "engine/anim/Animator.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IPointerClickHandler.h"

namespace game {

class CrustaceanManager;

class SceneCrustaceans : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* idleState = "CashrimpTapClean";
    static constexpr const char* tapTrigger = "Tap";
    static constexpr float poofInFront = 0.5f;
    static constexpr int poofRate = 25;

    int totalTaps = 0; // taps left
    int maxTaps = 3;
    int rewardPerTap = 1;
    engine::Handle<engine::Animator> animator;

    void OnTap();
    // Full taps again, and shown.
    void Restart();

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SpawnCoinSticker();
    void Die();
};

} // namespace game
