/*
 * Moves a bubble through three states held in canMove and awaited_: rising, waiting for the pet,
 * and popping. ResetPositionAndColor starts it below the screen and Update lifts it until it
 * passes topY and starts over. A press freezes it and sends the pet, whose arrival calls
 * TappingBubbles to score and show the pop; PopThenRise then resets it. awaitedBubble lets only
 * one bubble wait at a time.
 */
#include "game/MiniGames/Bubble.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include "game/Audio/AudioManager.h"
#include "game/Input/InputManager.h"
#include "game/MiniGames/MinigameStreak.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"

#include <algorithm>
#include <string>

namespace game {
namespace {
engine::ProcessResetRegistration reset{"Bubble", [] {
                                           Bubble::itt = 0;
                                           Bubble::bubblesList.clear();
                                       }};

// The bubble the pet swims to. Another tap turns the pet away, and the bubble it leaves rises on.
engine::Handle<Bubble> awaitedBubble;
engine::ProcessResetRegistration resetAwaited{"Bubble.awaited", [] { awaitedBubble.Reset(); }};

void Sound(eSoundClips clip) {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(clip);
}
} // namespace

void Bubble::Start() {
    bubblesList.emplace_back(this);
    engine::Log::Info("Bubbles: " + std::to_string(bubblesList.size()));
}

void Bubble::OnDestroy() {
    // Handles that have gone dead are swept out together with this bubble's own.
    std::erase_if(bubblesList, [this](const engine::Handle<Bubble>& b) { return !b || b.Get() == this; });
}

void Bubble::OnEnable() {
    InputManager::InitializeCorners();
    ResetPositionAndColor();
}

void Bubble::Update() {
    if (!canMove) return;
    // speed is a distance per update, not per second: 0.2 lifts the bubble 2 units in ten updates.
    transform()->SetPosition(transform()->position() + engine::Vector3{0.0f, speed, 0.0f});
    if (transform()->position().y > topY) ResetPositionAndColor();
}

void Bubble::ResetPositionAndColor() {
    // Ends a pending PopThenRise, which would otherwise reset the bubble again in the middle of
    // its new rise. When PopThenRise itself calls this, it has nothing left to do.
    StopAllCoroutines();
    awaited_ = false;
    canMove = true;
    if (auto* r = spriteRenderer.Get()) {
        if (isBomb) {
            r->sprite = bombSprite;
        } else if (!bubbles.empty()) {
            r->sprite = bubbles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bubbles.size())))];
        }
    }
    speed = engine::Random::Range(minSpeed, maxSpeed);
    // With the defaults y falls between -9 and -17, so the delay is extra distance to climb, which
    // spreads the bubbles out in time.
    transform()->SetLocalPosition(
        {engine::Random::Range(-spreadX, spreadX), startY - engine::Random::Range(minDelay, maxDelay), depth});
}

void Bubble::OnPointerDown(engine::PointerEventData&) {
    // canMove is also false during a pop, so a popped bubble can't be pressed again before it is
    // reset.
    if (awaited_ || !canMove) return;
    auto* pet = PetBehaviour::instance.Get();
    if (!pet) return;
    if (auto* previous = awaitedBubble.Get(); previous && previous != this && previous->awaited_) {
        // Clearing awaited_ also disarms the callback of the earlier swim, should it still run.
        previous->awaited_ = false;
        previous->canMove = true;
    }
    canMove = false;
    awaited_ = true;
    awaitedBubble = this;
    engine::Vector3 target = transform()->position();
    target.y -= 0.0001f;
    target.z = pet->transform()->position().z;
    // The callback may outlive the bubble; a handle then reads as null where a raw pointer would
    // dangle.
    engine::Handle<Bubble> self(this);
    pet->CallTargetMovement(target, petSpeed, [self] {
        // The game may have closed while the pet swam.
        if (auto* b = self.Get(); b && b->awaited_ && b->gameObject()->activeInHierarchy()) b->TappingBubbles();
    });
    if (isBomb) {
        Sound(eSoundClips::minigameError);
    } else {
        // Relies on the first three values of eSoundClips staying the clips meant for a press.
        Sound(static_cast<eSoundClips>(engine::Random::Range(0, 3)));
    }
}

void Bubble::TappingBubbles() {
    // canMove stays false, so the bubble holds still while it shows its pop.
    awaited_ = false;
    if (awaitedBubble.Get() == this) awaitedBubble.Reset();
    if (auto* a = animator.Get()) a->SetTrigger("Pop");
    ChangePopSprite();
    auto* sprites = SpriteController::instance.Get();
    if (isBomb) {
        if (sprites) sprites->ChangeAnimationTo("Shock");
        itt = 0;
        if (auto* f = fill.Get()) f->fillAmount = 0.0f;
    } else {
        if (sprites) sprites->ChangeAnimationTo("Bubble Pop");
        MinigameStreak::Add(itt, fill.Get());
    }
    StartCoroutine(PopThenRise());
}

engine::Routine Bubble::PopThenRise() {
    co_await engine::WaitForSeconds(popSeconds);
    ResetPositionAndColor();
}

void Bubble::ChangePopSprite() {
    if (auto* r = spriteRenderer.Get()) r->sprite = popSprite;
}

void Bubble::UpdateBar(int streak) { MinigameStreak::ShowBar(fill.Get(), streak); }

} // namespace game
