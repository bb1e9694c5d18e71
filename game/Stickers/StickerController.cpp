/*
 * Keeps a first-in, first-out pool of stickers and turns each tapped one into its reward.
 * TrySpawnSticker takes a sticker from the front of the queue and launches it; the shared
 * StickerParticle::OnTap event leads back to Collect, which queues the sticker again and then
 * hands the reward to a flight, or pays it directly when there is no ParticleManager. The reward
 * travels as a callback with its own copies, so it does not depend on the recycled sticker.
 */
#include "game/Stickers/StickerController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include "game/Currency/Inventory.h"
#include "game/Particles/ParticleManager.h"
#include "game/Particles/ScaleTweener.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Trips/TravelBehaviour.h"

#include <algorithm>

namespace game {
namespace {
engine::ProcessResetRegistration reset{"StickerController", [] {
                                           StickerController::instance = nullptr;
                                           StickerController::OnStickerTap().Clear();
                                       }};
} // namespace

StickerController::StickerControllerAction& StickerController::OnStickerTap() {
    static StickerControllerAction e;
    return e;
}

void StickerController::Awake() {
    if (!instance) instance = this;
    for (int i = 0; i < initialStickers; ++i) stickerQueue.emplace_back(MakeSticker());
    onTap_ = StickerParticle::OnTap().Subscribe([this](StickerParticle* s) {
        // Only this pool's stickers: a second controller must not pay twice.
        if (s->pool.Get() == this) Collect(s);
    });
}

// Builds one switched-off sticker from the template, or from a bare object if there is no template
// or it yields nothing. The caller must queue the result: made_ counts it, but it is not in
// stickerQueue yet.
StickerParticle* StickerController::MakeSticker() {
    engine::GameObject* go = stickerTemplate ? engine::Instantiate(stickerTemplate, transform()) : nullptr;
    if (!go) {
        go = engine::GameObject::Create("Sticker", transform());
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::CircleCollider2D>();
        go->AddComponent<ScaleTweener>();
    }
    auto* sticker = go->GetComponent<StickerParticle>();
    if (!sticker) sticker = go->AddComponent<StickerParticle>();
    // References already set in the template win; only empty ones are looked up on the object.
    if (!sticker->mRenderer) sticker->mRenderer = go->GetComponent<engine::SpriteRenderer>();
    if (!sticker->tween) sticker->tween = go->GetComponent<ScaleTweener>();
    sticker->pool = this;
    go->SetActive(false);
    ++made_;
    return sticker;
}

void StickerController::Recycle(StickerParticle* sticker) {
    sticker->gameObject()->SetActive(false);
    // A second entry for the same sticker would let two later spawns share one object, the second
    // cutting the first short.
    const bool queued =
        std::any_of(stickerQueue.begin(), stickerQueue.end(), [sticker](const auto& h) { return h.Get() == sticker; });
    if (!queued) stickerQueue.emplace_back(sticker);
}

void StickerController::TrySpawnSticker(eSticker kind, engine::Vector3 target, engine::Vector3 origin,
                                        std::shared_ptr<engine::Sprite> sprite, bool autoTap,
                                        std::function<void()> tapAction) {
    while (!stickerQueue.empty() && !stickerQueue.front()) stickerQueue.pop_front();
    // Dead handles have just been dropped from the front, so after this line the front exists and
    // its Get() is not null.
    if (stickerQueue.empty()) stickerQueue.emplace_back(MakeSticker());
    StickerParticle* sticker = stickerQueue.front().Get();
    stickerQueue.pop_front();
    if (const auto* camera = engine::Camera::main(); camera) {
        const engine::Vector3 c = camera->transform()->position();
        const float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
        // Each margin is capped at half the view so that the clamp's lower bound cannot pass its
        // upper one, which std::clamp does not allow. With halfW 1.0 and sideMargin 1.25, mx
        // becomes 1.0 and x is pinned to the camera's centre; with halfH 5 and viewMargin 0.55, y
        // may stray 4.45 from it.
        const float mx = std::min(sideMargin, halfW), my = std::min(viewMargin, halfH);
        target.x = std::clamp(target.x, c.x - halfW + mx, c.x + halfW - mx);
        target.y = std::clamp(target.y, c.y - halfH + my, c.y + halfH - my);
    }
    sticker->Spawn(kind, target, origin, std::move(sprite), spawnSpeed, autoTap, std::move(tapAction));
}

std::shared_ptr<engine::Sprite> StickerController::GetSprite(eSticker kind) {
    if (kind == eSticker::Coin) return coinSprite;
    if (kind == eSticker::Map) return mapSprite;
    // Coin and Map have returned above, so Experience uses slot 0 and loads
    // "Colors/Sprites/Color_0_1" on first request. A load that gives null is tried again on the
    // next call.
    auto& slot = sprites[static_cast<std::size_t>(kind)];
    if (!slot)
        slot = engine::Resources::Load<engine::Sprite>("Colors/Sprites/Color_" +
                                                       std::to_string(static_cast<int>(kind)) + "_1");
    return slot;
}

void StickerController::Collect(StickerParticle* sticker) {
    // What the sticker was when tapped; it may be spawned again before its flight lands.
    const eSticker kind = sticker->type;
    std::function<void()> action = sticker->ActionTapped;
    const engine::Vector3 from = sticker->transform()->position();
    std::shared_ptr<engine::Sprite> sprite = sticker->mRenderer ? sticker->mRenderer->sprite : nullptr;
    Recycle(sticker);

    std::function<void()> arrival;
    engine::Transform* target = nullptr;
    auto* particles = ParticleManager::instance.Get();
    switch (kind) {
    case eSticker::Map:
        arrival = [] {
            engine::Log::Info("ADD TRAVEL ENERGY");
            if (auto* travel = TravelBehaviour::instance.Get()) travel->AddTravelEnergy(mapEnergy);
        };
        if (particles) target = particles->TargetOf(eParticleTarget::explore);
        break;
    case eSticker::Coin:
        arrival = [] { Inventory::AddCoins(1); };
        if (particles) target = particles->TargetOf(eParticleTarget::coins);
        break;
    case eSticker::Experience: {
        // The flight may land after this controller is gone, so the callback holds a handle, not a
        // bare this. In that case only the bar's pulse is skipped; the event and the tap action
        // still run.
        engine::Handle<StickerController> self(this);
        arrival = [self, kind, action] {
            if (self) {
                if (auto* bar = self->barTween.Get()) bar->PlayTween();
            }
            OnStickerTap().Invoke(kind);
            if (action) action();
        };
        target = stickerTarget.Get();
        break;
    }
    }
    // Without a manager to fly it, the reward lands at once.
    if (particles)
        particles->SpawnParticle(from, sprite, target, arrival);
    else
        arrival();
}

} // namespace game
