#include "game/Tutorial/EggStoreTutorial.h"

#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Audio/AudioManager.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/AnimatedGameText.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Localization/UpdateText.h"

#include <string>

namespace game {
namespace {

engine::ProcessResetRegistration reset{"EggStoreTutorial", [] { EggStoreTutorial::instance = nullptr; }};

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace

void EggStoreTutorial::Start() {
    if (!instance) instance = this;
}

void EggStoreTutorial::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// Closing the page (the back key) lets the player move about the book; the tutorial picks up
// where it was when the page shows again, its text typed anew. That waits a frame: the text box
// under this object wakes after it.
void EggStoreTutorial::OnEnable() {
    if (shown_) {
        Block(true);
        reshow_ = true;
    }
}

void EggStoreTutorial::Update() {
    if (!reshow_) return;
    reshow_ = false;
    if (shown_) Show(*shown_);
}

void EggStoreTutorial::OnDisable() {
    if (shown_) Block(false);
}

void EggStoreTutorial::Block(bool blocked) {
    if (auto* b = backButton.Get()) b->SetInteractable(!blocked);
    if (auto* b = closeButton.Get()) b->SetInteractable(!blocked);
    SetActive(leftArrow, !blocked);
    SetActive(rightArrow, !blocked);
}

void EggStoreTutorial::PlayStep(eEggTutorialStep step) {
    if (engine::PlayerPrefs::HasKey(TutorialManager::eggTutorialKey)) return;
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::tapburbuja);
    Show(step);
    engine::platform::Platform::analytics()->CustomEvent(std::string(EnumName(step)));
}

void EggStoreTutorial::Show(eEggTutorialStep step) {
    reshow_ = false;
    switch (step) {
    case eEggTutorialStep::INTRODUCTION:
        // The button says "free" only when the purchase is: a player who already owns a group pays.
        if (auto* label = eggText.Get(); label && (!nextPurchaseFree || nextPurchaseFree()))
            UpdateText(*label, LanguageWizard::GetGameText(Game::rowIds::General_Free), 0);
        Block(true);
        SetActive(nextButtonPanel, false);
        SetActive(tappyHand, true);
        if (auto* text = animText.Get()) text->TriggerAnimation(Game::rowIds::tutorial_egg_1, {}, {});
        shown_ = step;
        break;
    case eEggTutorialStep::PURCHASE: {
        if (auto* label = eggText.Get()) UpdateText(*label, groupPrice, 0);
        Block(true);
        SetActive(nextButtonPanel, true);
        SetActive(tappyHand, false);
        engine::Handle<EggStoreTutorial> self(this);
        if (auto* text = animText.Get())
            text->TriggerAnimation(Game::rowIds::tutorial_egg_2, {}, [self] {
                if (auto* t = self.Get()) t->PlayStep(eEggTutorialStep::ENDTUTORIAL);
            });
        shown_ = step;
        break;
    }
    case eEggTutorialStep::ENDTUTORIAL:
        shown_.reset();
        Block(false);
        engine::PlayerPrefs::SetString(TutorialManager::eggTutorialKey, "DONE");
        if (auto* manager = TutorialManager::instance.Get()) SetActive(manager->eggTutorial, false);
        TutorialManager::duringEggTutorial = false;
        break;
    }
}

} // namespace game
