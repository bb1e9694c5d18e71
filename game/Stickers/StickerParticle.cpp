/*
 * Plays a sticker's life from launch to collection. Spawn resets the state of a pooled sticker and
 * starts Sequence, which moves it to its target, pulses it and, with autoTap, waits, blinks and
 * taps itself. Clicks and the timer meet in Tap, which raises the static OnTap event at most once
 * per spawn; the reward is left to the subscribers.
 */
#include "game/Stickers/StickerParticle.h"

#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/GameObject.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Particles/ScaleTweener.h"
#include "game/Stickers/StickerController.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"StickerParticle", [] { StickerParticle::OnTap().Clear(); }};

// The blink before a self-collecting sticker collects itself: (invisible?, seconds), 1.72 s.
struct Blink {
    bool invisible;
    float seconds;
};
// The steps alternate and both the first and the last hide the sticker, so Sequence has to set
// white again after the loop.
constexpr Blink blinks[] = {
    {true, 0.2f},  {false, 0.2f},  {true, 0.2f},   {false, 0.2f},  {true, 0.1f},
    {false, 0.1f}, {true, 0.08f},  {false, 0.08f}, {true, 0.08f},  {false, 0.08f},
    {true, 0.08f}, {false, 0.08f}, {true, 0.08f},  {false, 0.08f}, {true, 0.08f},
};
} // namespace

StickerParticle::Triggers& StickerParticle::OnTap() {
    static Triggers e;
    return e;
}

void StickerParticle::Start() {
    avatarMode_ = ExperienceBehaviour::OnAvatarMode().Subscribe([this] {
        if (!gameObject()->activeSelf()) return;
        // An evolution clears the floor: the sticker goes back unpaid.
        StopSequence();
        interactable = false;
        if (auto* p = pool.Get())
            p->Recycle(this);
        else
            gameObject()->SetActive(false);
    });
}

void StickerParticle::SetColor(engine::Color c) {
    if (auto* r = mRenderer.Get()) r->color = c;
}

void StickerParticle::Spawn(eSticker kind, engine::Vector3 target, engine::Vector3 origin,
                            std::shared_ptr<engine::Sprite> sprite, float spawnSpeed, bool selfCollect,
                            std::function<void()> tapAction) {
    ActionTapped = std::move(tapAction);
    interactable = true;
    type = kind;
    speed = spawnSpeed;
    TargetPosition = target;
    OriginPosition = origin;
    if (auto* r = mRenderer.Get()) r->sprite = std::move(sprite);
    if (auto* t = tween.Get()) t->OriginalScale = engine::Vector3::one();
    transform()->SetLocalScale(smollSize);
    gameObject()->SetActive(true);
    autoTap = selfCollect;
    SetColor(engine::Color::white());
    // Ends a run left over from an earlier spawn; otherwise two sequences would move the same
    // sticker.
    StopSequence();
    sequence_ = StartCoroutine(Sequence());
}

void StickerParticle::StopSequence() {
    if (sequence_.isRunning()) StopCoroutine(sequence_);
}

engine::Routine StickerParticle::Sequence() {
    transform()->SetPosition(OriginPosition);
    step = 0.0f;
    OnPath = true;
    while (true) {
        const float c = engine::Mathf::Clamp01(translationCurve.Evaluate(step));
        transform()->SetPosition(OriginPosition + (TargetPosition - OriginPosition) * c);
        // Progress is counted in fixed updates, not seconds: at 0.04 the loop makes 25 passes with
        // 24 waits between them. The speed must be positive or the loop never ends.
        step += speed;
        // A hair of slack: 25 steps of 0.04 in floats may fall just short of 1.
        if (step >= 1.0f - 1e-5f) {
            SetColor(engine::Color::white());
            OnPath = false;
            if (auto* t = tween.Get()) t->PlayTween();
            step = 1.0f;
            break;
        }
        co_await engine::WaitForFixedUpdate();
    }
    if (!autoTap) co_return;
    co_await engine::WaitForSeconds(waitBeforeBlink);
    for (const Blink& b : blinks) {
        SetColor(b.invisible ? Invisible : engine::Color::white());
        co_await engine::WaitForSeconds(b.seconds);
    }
    SetColor(engine::Color::white());
    Tap();
}

void StickerParticle::Tap() {
    // A tap during the flight is dropped, not remembered. Clearing interactable makes a click and
    // the self-collection exclude each other until the next Spawn.
    if (OnPath || !interactable) return;
    interactable = false;
    // This has to come before the event: a subscriber may recycle and respawn the sticker, and a
    // later stop would end the new run.
    StopSequence();
    OnTap().Invoke(this);
}

void StickerParticle::OnPointerClick(engine::PointerEventData&) { Tap(); }

} // namespace game
