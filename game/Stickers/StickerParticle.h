#pragma once
// One sticker: it eases out of its origin to where it settles, pulses, and waits for a tap, or
// with autoTap collects itself after 5 s and a 1.72 s blink. Collecting raises OnTap once.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IPointerClickHandler.h"

#include "game/Stickers/eSticker.h"

#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace game {

class ScaleTweener;
class StickerController;

class StickerParticle : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    using Triggers = engine::Event<StickerParticle*>;
    // Raised with the sticker when it is collected.
    static Triggers& OnTap();

    static constexpr float waitBeforeBlink = 5.0f;

    engine::AnimationCurve translationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 OriginPosition{};
    engine::Vector3 TargetPosition{};
    float step = 0.0f;
    float speed = 0.04f;
    eSticker type = eSticker::Experience;
    engine::Handle<engine::SpriteRenderer> mRenderer;
    engine::Handle<ScaleTweener> tween;
    engine::Vector3 smollSize{0.9f, 0.9f, 0.9f};
    engine::Color Invisible{1.0f, 1.0f, 1.0f, 0.0f};
    bool OnPath = false;
    std::function<void()> ActionTapped;
    bool autoTap = false;
    bool interactable = false;
    // The pool it returns to when an evolution sweeps the floor.
    engine::Handle<StickerController> pool;

    void Spawn(eSticker kind, engine::Vector3 target, engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
               float spawnSpeed, bool selfCollect, std::function<void()> tapAction);
    // Ignored while flying out or once collected.
    void Tap();
    void StopSequence();

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Routine Sequence();
    void SetColor(engine::Color c);

    engine::Coroutine sequence_;
    engine::Subscription avatarMode_;
};

} // namespace game
