/*
 * Moves the first trip's tutorial through steps kept in currentStep. A collected map sticker or
 * the treasure hunt reaches Begin, which plays the first step; the trip's start and the chest's
 * arrival then each move it on, but only from the step before. PlayStep changes the scene for a
 * step and records it, and the stored key keeps these entries from playing the steps again.
 */
#include "game/Tutorial/ChestTutorial.h"

#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Chests/ChestController.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Text/LanguageWizard.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Localization/UpdateText.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include <string>

namespace game {
namespace {

engine::ProcessResetRegistration reset{"ChestTutorial", [] {
                                           ChestTutorial::instance = nullptr;
                                           // A static flag outlives the component; left set, it
                                           // would make the first step return at once after a
                                           // reset.
                                           ChestTutorial::firstStepRun = false;
                                       }};

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void MarkDone() { engine::PlayerPrefs::SetString(TutorialManager::chestTutorialKey, "DONE"); }

} // namespace

bool ChestTutorial::IsDone() { return engine::PlayerPrefs::HasKey(TutorialManager::chestTutorialKey); }

void ChestTutorial::Begin() {
    auto* tutorial = instance.Get();
    // The comparison relies on the order of the enum's values. During the trip it still lets the
    // call through, and firstStepRun then stops PlayStep from going back a step.
    if (!tutorial || IsDone() || tutorial->currentStep > static_cast<int>(eChestTutotrialStep::WAITFOR_TRAVEL)) return;
    tutorial->PlayStep(eChestTutotrialStep::TAP_TRAVEL_BUTTON);
}

void ChestTutorial::Start() {
    instance = this;
    engine::Handle<ChestTutorial> me(this);
    languageSub_ = LanguageWizard::LanguageChanged.Subscribe([me] {
        if (auto* t = me.Get()) t->SetText(t->row_);
    });
    // Until the first trip's tutorial, the chest slots and the trip button stay out of sight.
    if (auto* manager = TutorialManager::instance.Get()) manager->CheckChestTutorial();
    // Subscribed from the start: the first tutorial may end, and the maps begin, in this session.
    if (IsDone()) return;
    engine::Handle<ChestTutorial> self(this);
    mapSub_ = StickerParticle::OnTap().Subscribe([self](StickerParticle* sticker) {
        if (auto* t = self.Get()) t->CallMap(sticker);
    });
}

void ChestTutorial::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void ChestTutorial::CallMap(StickerParticle* sticker) {
    // Maps collected before the first tutorial ends are ignored and leave the subscription in
    // place, so a later one can still start this tutorial.
    if (!sticker || sticker->type != eSticker::Map || !TutorialManager::IsFirstTutorialDone()) return;
    mapSub_ = {};
    if (!IsDone()) Begin();
}

void ChestTutorial::SetText(Game::rowIds row) {
    // Remembered even without a label, so that a language change can write the same row again.
    row_ = row;
    if (auto* label = text.Get()) UpdateText(*label, LanguageWizard::GetGameText(row), 0);
}

void ChestTutorial::OnTripStarted() {
    // firstStepRun is tested as well as the step number, so a trip made before the first step was
    // played does not advance the tutorial.
    if (currentStep == static_cast<int>(eChestTutotrialStep::TAP_TRAVEL_BUTTON) && firstStepRun && !IsDone())
        PlayStep(eChestTutotrialStep::WAITFOR_TRAVEL);
}

void ChestTutorial::OnChestArrived() {
    if (currentStep == static_cast<int>(eChestTutotrialStep::WAITFOR_TRAVEL) && !IsDone())
        PlayStep(eChestTutotrialStep::TAKE_TREASURE);
}

void ChestTutorial::PlayStep(eChestTutotrialStep step) {
    auto* manager = TutorialManager::instance.Get();
    auto* canvas = CanvasManager::instance.Get();
    switch (step) {
    case eChestTutotrialStep::TAP_TRAVEL_BUTTON:
        // Once a process: slot 0 is emptied for the tutorial's chest, not again at the next hunt.
        if (firstStepRun) return;
        firstStepRun = true;
        if (manager) SetActive(manager->exploreBubble, true);
        if (canvas && canvas->care.playButton) canvas->care.playButton->SetInteractable(true);
        // Paired with ResumeMoving in the last step.
        if (auto* pet = PetBehaviour::instance.Get()) pet->StopMoving();
        if (manager) SetActive(manager->chests, true);
        // A trip is refused while every slot is full, so slot 0 is cleared before the player is
        // sent to the button.
        ChestController::EmptyChest(0);
        // The tutorial's trip is given: the button it points at must go.
        if (auto* travel = TravelBehaviour::instance.Get())
            travel->AddTravelEnergy(static_cast<int>(TravelBehaviour::maxEnergy));
        SetActive(dialogArrow, false);
        SetActive(popUp, true);
        SetActive(nextButton, false);
        SetActive(tapHand, true);
        SetText(Game::rowIds::tutorial_chest_1);
        break;
    case eChestTutotrialStep::WAITFOR_TRAVEL:
        SetActive(tapHand, false);
        if (manager) SetActive(manager->exploreBubble, false);
        SetText(Game::rowIds::tutorial_chest_2);
        break;
    case eChestTutotrialStep::TAKE_TREASURE:
        SetActive(dialogArrow, true);
        // Hidden until now because the earlier steps are moved on by the trip, not by this button.
        SetActive(nextButton, true);
        SetText(Game::rowIds::tutorial_chest_3);
        // The chest is in its slot: from here a restart must not empty the slot again.
        MarkDone();
        break;
    case eChestTutotrialStep::ENDTUTORIAL:
        if (canvas) canvas->InteractableButtons(true);
        SetActive(popUp, false);
        SetActive(dialogArrow, false);
        if (auto* pet = PetBehaviour::instance.Get()) pet->ResumeMoving();
        // After TAKE_TREASURE this writes the same value again; it also covers a direct call to
        // the last step.
        MarkDone();
        break;
    }
    // The early return of a repeated first step skips this, so neither the recorded step nor the
    // analytics event is repeated.
    currentStep = static_cast<int>(step);
    engine::platform::Platform::analytics()->CustomEvent(std::string(EnumName(step)));
}

} // namespace game
