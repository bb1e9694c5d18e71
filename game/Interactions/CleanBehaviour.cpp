/*
 * Opens and closes a shower session over the CLEAN stat, which is held in AxolotlStats and read
 * afresh each time. Trigger ends petting and feeding once the first tutorial is done, then shuts
 * the minigame gate, locks the camera and centres the pet. The drops raise the stat through
 * cleanTimer and call Finish some seconds after the finger lifts. Finish undoes the session
 * through FinishEvents and only then reopens the gate. Opening another care action also calls
 * Finish, so it has to work when no shower is open.
 */
#include "game/Interactions/CleanBehaviour.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Interactions/ManageDropParticles.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Needs/CleanTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"CleanBehaviour", [] { CleanBehaviour::instance.Reset(); }};
} // namespace

float CleanBehaviour::cleanValue() { return AxolotlStats::GetStat(eAxolotlStat::CLEAN); }

void CleanBehaviour::SetCleanValue(float value) { AxolotlStats::SetStat(eAxolotlStat::CLEAN, value); }

void CleanBehaviour::Start() {
    if (!instance) instance = this;
}

void CleanBehaviour::Trigger() {
    const bool afterTutorial = TutorialManager::IsFirstTutorialDone();
    if (afterTutorial) {
        if (auto* love = LoveBehaviour::instance.Get()) love->Finish();
        if (auto* hunger = HungerBehaviour::instance.Get()) hunger->Finish();
    }
    // Closed after the others finished, since finishing them reopens it.
    MiniGameMenu::SetCanOpen(false, "CleanBehaviour");
    // Listeners run before the camera lock and before isCleaning is set here, so they must not
    // count on either.
    onTriggerCleanEvent.Invoke();
    CameraDrag::SetLocked(true, "CleanBehaviour");
    if (auto* head = showerhead.Get()) head->GetStartShowerPos();
    isCleaning = true;
    if (!afterTutorial) FirstTutorial::Play(eTutorialStep::SHOWER_TUTORIAL);
    if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
    // A full pet only protests: the session opened above stays open, and Finish is still needed to
    // undo it.
    if (cleanValue() >= 100.0f) {
        if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("No");
        if (auto* audio = AudioManager::instance.Get()) {
            audio->PlaySound(engine::Random::Range(0, 2) == 0 ? eSoundClips::no1 : eSoundClips::no2);
        }
    }
}

void CleanBehaviour::FinishEvents() {
    onFinishCleanEvent.Invoke();
    const bool afterTutorial = TutorialManager::IsFirstTutorialDone();
    if (afterTutorial) {
        if (auto* canvas = CanvasManager::instance.Get()) canvas->InteractableButtons(true);
    }
    // The flag drops after the finish listeners have run, so they can still tell that a shower was
    // open.
    isCleaning = false;
    // Must pass the same name as the lock in Trigger.
    CameraDrag::SetLocked(false, "CleanBehaviour");
    StopAllCoroutines();
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Wash", false);
    if (auto* timer = cleanTimer.Get()) timer->StartCleanLoop();
    if (auto* drops = dropManager.Get()) drops->StopParticles();
    if (afterTutorial) {
        if (auto* pet = PetBehaviour::instance.Get()) pet->ResumeMoving();
    }
}

void CleanBehaviour::Finish() {
    FinishEvents();
    MiniGameMenu::SetCanOpen(true, "CleanBehaviour");
    // Stored one second ahead: closing at time 40 writes 41.
    MiniGameMenu::lastTick = engine::Time::time() + 1.0f;
}

void CleanBehaviour::AddClean() { AxolotlEvolution::AddExp(0.2f); }

} // namespace game
