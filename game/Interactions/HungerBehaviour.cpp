/*
 * Opens and closes feeding and keeps the screen in step with it. Trigger hides the activities UI,
 * centres the pet and lets a full one refuse, while EnableUI toggles the menu object itself.
 * Finish restores the UI and the minigame gate, and is shared by the menu toggle and by the other
 * care actions when they open. During the first tutorial the other actions are left alone, and the
 * foods are hidden on opening and shown again on finishing.
 */
#include "game/Interactions/HungerBehaviour.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include "game/Audio/AudioManager.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {
// Start claims the instance only while it is empty, so it is cleared here to let the next run's
// component register.
engine::ProcessResetRegistration reset{"HungerBehaviour", [] { HungerBehaviour::instance = nullptr; }};

void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& list, bool on) {
    for (const auto& h : list)
        if (auto* go = h.Get()) go->SetActive(on);
}
} // namespace

float HungerBehaviour::hungerValue() { return AxolotlStats::GetStat(eAxolotlStat::FOOD); }
void HungerBehaviour::SetHungerValue(float value) { AxolotlStats::SetStat(eAxolotlStat::FOOD, value); }

void HungerBehaviour::Start() {
    if (!instance) instance = this;
}

void HungerBehaviour::Trigger() {
    MiniGameMenu::SetCanOpen(false, "HungerBehaviour");
    if (TutorialManager::IsFirstTutorialDone()) {
        if (auto* petting = LoveBehaviour::instance.Get()) petting->Finish();
        if (auto* shower = CleanBehaviour::instance.Get()) shower->Finish();
    }
    onTriggerHungerEvent.Invoke();
    // Asked again after the event, so a listener that completes the tutorial is taken into
    // account.
    if (!TutorialManager::IsFirstTutorialDone()) {
        if (auto* tutorial = FirstTutorial::instance.Get()) {
            if (auto* hand = tutorial->tutorialHand.Get()) hand->SetActive(false);
            if (auto* hand = tutorial->foodHand.Get()) hand->SetActive(true);
        }
        ShowAll(foods, false);
    }
    if (auto* canvas = CanvasManager::instance.Get()) canvas->EnableActivitiesUI(false);
    if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
    // The refusal does not close anything; the pet still walks to the centre and the activities UI
    // stays hidden.
    if (hungerValue() >= 100.0f) {
        if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("No");
        if (auto* audio = AudioManager::instance.Get())
            audio->PlaySound(engine::Random::Range(0, 2) == 0 ? eSoundClips::no1 : eSoundClips::no2);
    }
}

// Closing goes through Finish rather than just hiding the menu, so the activities UI and the
// minigame gate come back with it. A null menu is ignored.
void HungerBehaviour::EnableUI(engine::GameObject* foodMenu) {
    if (!foodMenu) return;
    if (foodMenu->activeInHierarchy())
        Finish();
    else
        foodMenu->SetActive(true);
}

// Also runs when petting or the shower opens while no feeding is going on, so each step has to be
// harmless when repeated.
void HungerBehaviour::Finish() {
    auto* canvas = CanvasManager::instance.Get();
    if (canvas) canvas->EnableActivitiesUI(true);
    MiniGameMenu::lastTick = engine::Time::time() + 1.0f;
    MiniGameMenu::SetCanOpen(true, "HungerBehaviour");
    if (TutorialManager::IsFirstTutorialDone()) {
        // Raised only once the first tutorial is done; inside it, finishing just brings the foods
        // back.
        onFinishHungerEvent.Invoke();
        if (canvas) {
            if (auto* m = canvas->hud.foodMenu.Get()) m->SetActive(false);
        }
    } else {
        ShowAll(foods, true);
    }
}

} // namespace game
