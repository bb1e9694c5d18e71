/*
 * Runs petting from the button press to the lifted finger. Trigger shows the hand and subscribes
 * to pointer lifts; Update then moves the hand and, at most once per delay, tests whether it lies
 * on the pet, and GiveLove pays for a hit. A lift starts a short wait that ends in Finish.
 * FinishEvents is the shared clean-up, and during the first tutorial Finish reaches it only after
 * love has been filled, which GiveLove marks in endedTutorialLove.
 */
#include "game/Interactions/LoveBehaviour.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Needs/LoveTimer.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/PetInput.h"
#include "game/Pet/SpriteController.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"LoveBehaviour", [] { LoveBehaviour::instance.Reset(); }};

// Plays one of the two clips at random: a draw of 0 picks a, otherwise b.
void Sound(eSoundClips a, eSoundClips b) {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(engine::Random::Range(0, 2) == 0 ? a : b);
}

SpriteController* Sprites() { return SpriteController::instance.Get(); }

bool PointerHeld() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }
} // namespace

float LoveBehaviour::loveValue() { return AxolotlStats::GetStat(eAxolotlStat::LOVE); }

void LoveBehaviour::SetLoveValue(float value) { AxolotlStats::SetStat(eAxolotlStat::LOVE, value); }

void LoveBehaviour::Start() {
    if (!instance) instance = this;
}

void LoveBehaviour::Trigger() {
    // A second press during petting is ignored, so the hand does not jump back and the other
    // actions are not finished again.
    if (isGivingLove) return;
    const bool afterTutorial = TutorialManager::IsFirstTutorialDone();
    if (afterTutorial) {
        if (auto* hunger = HungerBehaviour::instance.Get()) hunger->Finish();
        if (auto* clean = CleanBehaviour::instance.Get()) clean->Finish();
    }
    // Closed after the others finished, since finishing them reopens it.
    MiniGameMenu::SetCanOpen(false, "LoveBehaviour");
    // Cleared on each opening, so the compliment step can play once per petting session in the
    // tutorial.
    tutorialStepDone = false;
    isGivingLove = true;
    if (afterTutorial) {
        if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
    } else if (auto* tutorial = FirstTutorial::instance.Get()) {
        if (auto* hand = tutorial->tutorialHand.Get()) hand->SetActive(false);
    }
    CameraDrag::SetLocked(true, "LoveBehaviour");
    // For half a second the hand stays where it is placed below, even if the pointer is held;
    // Update compares against this time.
    HandDelay = engine::Time::time() + 0.5f;
    // The subscription lives as long as lift_ holds it. FinishEvents resets it, so lifts outside
    // petting start no wait.
    lift_ =
        PetInput::PointerUpInput().Subscribe([this](engine::PointerEventData&) { StartCoroutine(FinishAfterLift()); });
    if (auto* hand = pettingHand.Get()) {
        // The hand's own position is the fallback when there is no pet. With the pet at height 1,
        // the hand appears at 1.5.
        engine::Vector3 at = hand->transform()->position();
        if (auto* pet = PetBehaviour::instance.Get()) at = pet->transform()->position();
        hand->transform()->SetPosition(at + engine::Vector3{0.0f, handRaise, 0.0f});
        hand->SetActive(true);
    }
    if (loveValue() >= 100.0f) {
        if (auto* sprites = Sprites()) sprites->ChangeAnimationTo("No");
        Sound(eSoundClips::no1, eSoundClips::no2);
    }
}

void LoveBehaviour::Update() {
    if (!isGivingLove) return;
    const float now = engine::Time::time();
    auto* hand = pettingHand.Get();
    if (now > HandDelay && PointerHeld() && hand) {
        if (auto* cam = engine::Camera::main()) {
            const engine::Vector3 pointer = engine::Input::mousePosition();
            hand->transform()->SetPosition(cam->ScreenToWorldPoint(engine::Vector3{pointer.x, pointer.y, handDepth}));
        }
    }
    // The next test is pushed back on a miss as well as on a hit: with a delay of 1, a test at
    // time 10 that finds no pet still blocks testing until after 11.
    if (now > timerFloat && PointerHeld()) {
        if (hand) {
            const engine::Vector3 at = hand->transform()->position();
            // Tests the hand's position, not the pointer's, so during the opening half second it
            // is the placed hand that counts.
            if (engine::Physics2D::OverlapPoint(engine::Vector2{at.x, at.y}, mascara)) GiveLove();
        }
        timerFloat = now + delay;
    }
}

// Handles one hit. Below 100 it adds points, plays two sounds and may pop a sticker. At 100 the
// outcome depends on the tutorial: afterwards the timer is topped up with no sound or sticker,
// while within it the petting lesson ends and feeding is taught next.
void LoveBehaviour::GiveLove() {
    const bool afterTutorial = TutorialManager::IsFirstTutorialDone();
    if (!afterTutorial && !tutorialStepDone) {
        tutorialStepDone = true;
        FirstTutorial::Play(eTutorialStep::PET_COMPLIMENT);
    }
    if (auto* sprites = Sprites()) sprites->ChangeAnimationTo("Love", true);
    if (loveValue() >= 100.0f) {
        if (afterTutorial) {
            // The timer wired in the scene is preferred; the shared instance is the fallback.
            LoveTimer::AddValueTo(loveTimer.Get() ? loveTimer.Get() : LoveTimer::instance.Get(), LoveTimer::timerString,
                                  100);
            return;
        }
        // Must be set before Finish, which during the tutorial skips its clean-up while this is
        // false.
        endedTutorialLove = true;
        Finish();
        FirstTutorial::Play(eTutorialStep::FEED_TUTORIAL);
        return;
    }
    Sound(eSoundClips::axolotlLoveSound, eSoundClips::axolotlLoveSound2);
    Sound(eSoundClips::giggle, eSoundClips::giggle2);
    LoveTimer::AddValueTo(loveTimer.Get() ? loveTimer.Get() : LoveTimer::instance.Get(), LoveTimer::timerString,
                          afterTutorial ? lovePoints : tutorialLovePoints);
    if (auto* sprites = Sprites()) sprites->ChangeAnimationTo("Sad", false);
    const float now = engine::Time::time();
    // Limits stickers to one a second on its own clock, even if delay is set shorter. expQuantity
    // is raised from its initial 0.2, so AddLove pays 1 from then on.
    if (now > lastLoveTriggeredTime) {
        lastLoveTriggeredTime = now + 1.0f;
        expQuantity = 1.0f;
        ParticleManager::SpawnExperienceOrCredit(1.0f);
    }
}

engine::Routine LoveBehaviour::FinishAfterLift() {
    co_await engine::WaitForSeconds(liftSeconds);
    Finish();
}

// After the tutorial the pet walks again; at the end of the tutorial's petting it is held still
// for the next step. Before that point a lift only reopens the minigame gate, and petting carries
// on with the hand and the subscription in place.
void LoveBehaviour::Finish() {
    if (TutorialManager::IsFirstTutorialDone()) {
        if (auto* pet = PetBehaviour::instance.Get()) pet->ResumeMoving();
        FinishEvents();
    } else if (endedTutorialLove) {
        FinishEvents();
        FirstTutorial::Play(eTutorialStep::PET_FINISH);
        if (auto* pet = PetBehaviour::instance.Get()) pet->StopMoving();
    }
    MiniGameMenu::SetCanOpen(true, "LoveBehaviour");
    MiniGameMenu::lastTick = engine::Time::time() + 1.0f;
}

void LoveBehaviour::FinishEvents() {
    onFinishLoveEvent.Invoke();
    // Update and Trigger both test this flag: clearing it stops the hand and lets petting be
    // opened again.
    isGivingLove = false;
    if (auto* hand = pettingHand.Get()) hand->SetActive(false);
    if (auto* timer = loveTimer.Get()) timer->StartLoveLoop();
    // Drops the waits of other lifts too, so several quick lifts do not each finish petting.
    StopAllCoroutines();
    lift_.Reset();
    CameraDrag::SetLocked(false, "LoveBehaviour");
    if (auto* sprites = Sprites()) sprites->ChangeAnimationTo("Love", false);
}

void LoveBehaviour::AddLove() { AxolotlEvolution::AddExp(expQuantity); }

} // namespace game
