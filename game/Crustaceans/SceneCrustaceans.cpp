/*
 * Turns taps on a crustacean into coins, a flying sticker and finally its removal. Restart refills
 * the taps and shows the object, which runs OnEnable and resets the animation; OnTap then counts
 * down to Die. Die hands the object to the manager above it, which hides it for reuse instead of
 * destroying it.
 */
#include "game/Crustaceans/SceneCrustaceans.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include "game/Audio/AudioManager.h"
#include "game/Crustaceans/CrustaceanManager.h"
#include "game/Currency/Inventory.h"
#include "game/Particles/ParticleEmitterController.h"
#include "game/Stickers/StickerController.h"

namespace game {
namespace {

// Either way, as a coin toss.
float Signed(float magnitude) { return engine::Random::Range(0, 100) < 50 ? magnitude : -magnitude; }

} // namespace

void SceneCrustaceans::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void SceneCrustaceans::OnEnable() {
    if (auto* a = animator.Get()) {
        // A reused object could otherwise come back in the pose it was hidden in.
        a->Rebind();
        a->Play(idleState);
    }
}

void SceneCrustaceans::Restart() {
    totalTaps = maxTaps;
    gameObject()->SetActive(true);
}

void SceneCrustaceans::OnPointerClick(engine::PointerEventData&) { OnTap(); }

void SceneCrustaceans::OnTap() {
    // Gone with its last tap: a tap in the same frame pays nothing more.
    if (totalTaps <= 0) return;
    // The last tap skips the animation because Die hides the object in the same call. With three
    // taps, those at 3 and 2 left animate, and the one at 1 left ends it.
    if (totalTaps > 1) {
        if (auto* a = animator.Get()) a->SetTrigger(tapTrigger);
    }
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::tapburbuja);
    Inventory::AddCoins(rewardPerTap);
    SpawnCoinSticker();
    if (--totalTaps <= 0) Die();
}

void SceneCrustaceans::SpawnCoinSticker() {
    StickerController* stickers = StickerController::instance.Get();
    if (!stickers) return;
    const engine::Vector3 from = transform()->position();
    const float a = engine::Random::Range(1.6f, 5.f);
    const float b = engine::Random::Range(1.6f, 3.f);
    // Each axis gets its own coin toss, so the sticker lands in one of four diagonal directions,
    // at least 1.6 units away on both axes.
    const engine::Vector3 to = from + engine::Vector3{Signed(a), Signed(b), -5.f};
    stickers->TrySpawnSticker(eSticker::Coin, to, from, stickers->GetSprite(eSticker::Coin), true, nullptr);
}

void SceneCrustaceans::Die() {
    engine::Vector3 at = transform()->position();
    at.z -= poofInFront;
    // Without a manager above it the crustacean just hides itself, so it still disappears after
    // the last tap.
    if (auto* manager = GetComponentInParent<CrustaceanManager>(true))
        manager->RemoveCrustacean(this);
    else
        gameObject()->SetActive(false);
    if (auto* emitter = ParticleEmitterController::instance.Get())
        emitter->EmmitAtPosition(ParticleEmitterController::eParticleType::Poof, at, poofRate, false);
}

} // namespace game
