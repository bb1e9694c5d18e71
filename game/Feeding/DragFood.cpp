/*
 * Turns the pointer events of one drag into a purchase, a moving picture and possibly a meal.
 * OnBeginDrag() settles the price first and leaves the result in canDrag, which OnDrag() checks
 * before moving anything. A normal release and a drag cut short both go through EndDrag(), which
 * tests the drop point against the collider mask and calls Feed() on a hit. ended_ then blocks the
 * rest of that drag's events until the next OnBeginDrag().
 */
#include "game/Feeding/DragFood.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Needs/HungerTimer.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/SpriteController.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {
namespace {
// canDrag is static, shared by all foods, so it outlives any single component and has to be put
// back to its initial value explicitly.
engine::ProcessResetRegistration reset{"DragFood", [] { DragFood::canDrag = true; }};

void Animate(const char* flag, bool value) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo(flag, value);
}

void PlayStep(eTutorialStep step) { FirstTutorial::Play(step); }
} // namespace

void DragFood::OnEnable() {
    if (!isFree) {
        if (auto* label = priceText.Get()) label->SetText(std::to_string(price));
    }
    ReturnToSlot();
}

void DragFood::ReturnToSlot() {
    if (auto* slot = startTrans.Get()) transform()->SetPosition(slot->position());
}

void DragFood::AddFood() { AxolotlEvolution::AddExp(expQuantity); }

// Spends the coins when it returns true, so it must be called once per drag and not used as a mere
// check.
bool DragFood::CanPurchaseRetry() {
    if (!Inventory::CanUseCoins(price)) return false;
    return Inventory::PurchaseWithCoins(price);
}

void DragFood::OnBeginDrag(engine::PointerEventData&) {
    ended_ = false;
    dragged_ = false;
    // The order matters: a free food never reaches the wallet.
    if (isFree || CanPurchaseRetry()) {
        canDrag = true;
    } else {
        canDrag = false;
        engine::Log::Info(noMoneyLog);
    }
}

void DragFood::OnDrag(engine::PointerEventData& eventData) {
    if (ended_) return;
    auto* events = engine::EventSystem::current();
    if (engine::Input::touchCount() > 1 && events && events->IsPointerOverGameObject()) {
        EndDrag();
        return;
    }
    if (!canDrag) {
        engine::Log::Info(noMoneyLog);
        return;
    }
    if (auto* camera = engine::Camera::main()) {
        worldPoint_ = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, foodDepth});
        dragged_ = true;
        // A food on an interface canvas is drawn in screen pixels (every canvas is an overlay):
        // it goes under the pointer there, while the drop is tested at the world point.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) {
            // The food's middle goes under the pointer, whatever its pivot.
            const engine::Vector3 at = rt->position();
            const engine::Vector2 middle = rt->worldRect().center();
            // The offset between position and middle is kept. With the position at x 100, the
            // middle at 130 and the pointer at 400, the new position is 370, which puts the middle
            // at 400.
            rt->SetPosition({eventData.position.x + at.x - middle.x, eventData.position.y + at.y - middle.y, at.z});
        } else
            transform()->SetPosition(worldPoint_);
    }
    Animate("Amazd Sadness", true);
}

void DragFood::OnEndDrag(engine::PointerEventData&) {
    if (ended_) return;
    EndDrag();
}

void DragFood::EndDrag() {
    ended_ = true;
    const bool onCanvas = dynamic_cast<engine::RectTransform*>(transform()) != nullptr;
    // worldPoint_ is not cleared between drags, so without this exit an interface food that was
    // unpaid or never moved would be tested at an older drag's point.
    if (onCanvas && !dragged_) {
        ReturnToSlot();
        Animate("Amazd Sadness", false);
        return; // never moved: still in its slot, not over the pet
    }
    const engine::Vector3 at = onCanvas ? worldPoint_ : transform()->position();
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({at.x, at.y}, mask);
    // Must follow the drop test's reading of the position: a world food's own position is its drop
    // point, and this call overwrites it.
    ReturnToSlot();
    Animate("Amazd Sadness", false);
    if (!hit) return;
    Feed();
}

// A pet that is already full still plays the eating animation and sound, but gets no points and no
// sticker; only the closing block at the end applies.
void DragFood::Feed() {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Eat");
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::munch);
    if (HungerBehaviour::hungerValue() < 100.0f) {
        expQuantity = 1.0f;
        ParticleManager::SpawnExperienceOrCredit(1.0f);
        if (TutorialManager::IsFirstTutorialDone()) {
            HungerTimer::AddValueOf(feedPoints);
        } else {
            HungerTimer::AddValueOf(tutorialFeedPoints);
            // The first tutorial feed plays one step, the second none and the third the bar's
            // step; later feeds add to the counter without playing anything.
            if (tutorialSubStep == 0)
                PlayStep(eTutorialStep::FEED_WAIT_FILL);
            else if (tutorialSubStep == 2)
                PlayStep(eTutorialStep::BAR_TUTORIAL);
            ++tutorialSubStep;
        }
        Animate("Hungry", false);
        if (auto* timer = HungerTimer::instance.Get()) timer->EnableHungerParticles(AxolotlEvolution::GetAge(), false);
    }
    // The value is read again instead of using an else, so the feed that reaches 100 also ends the
    // feeding. Anything above is cut to 100.
    if (HungerBehaviour::hungerValue() >= 100.0f) {
        HungerBehaviour::SetHungerValue(100.0f);
        if (auto* feeding = hungBehavRef.Get())
            feeding->Finish();
        else if (auto* any = HungerBehaviour::instance.Get())
            any->Finish();
    }
}

} // namespace game
