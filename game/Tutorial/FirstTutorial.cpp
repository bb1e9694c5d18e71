#include "game/Tutorial/FirstTutorial.h"

#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/Basic/SingularManager.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/Needs/HungerTimer.h"
#include "game/Notifications/NotificationController.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Tutorial/AnimatedGameText.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"FirstTutorial", [] { FirstTutorial::instance.Reset(); }};

using Row = Game::rowIds;

void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
    if (auto* go = object.Get()) go->SetActive(on);
}

void MoveRight(const engine::Handle<engine::GameObject>& object, float units) {
    if (auto* go = object.Get())
        go->transform()->SetPosition(go->transform()->position() + engine::Vector3{units, 0.f, 0.f});
}

void PetFlag(const std::string& flag, bool value) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo(flag, value);
}

void Bubble(engine::Handle<engine::GameObject> TutorialManager::*bubble, bool on) {
    if (auto* manager = TutorialManager::instance.Get()) SetActive(manager->*bubble, on);
}

void ButtonReacts(engine::Handle<engine::Button> CanvasManager::*button) {
    if (auto* canvas = CanvasManager::instance.Get()) {
        if (auto* b = (canvas->*button).Get()) b->SetInteractable(true);
    }
}

void CameraDragEnabled(bool on) {
    if (auto* drag = CameraDrag::instance.Get()) drag->SetEnabled(on);
}
} // namespace

void FirstTutorial::Start() {
    instance = this;
    auto* manager = TutorialManager::instance.Get();
    if (TutorialManager::IsFirstTutorialDone()) {
        if (manager) manager->TurnOffFirstTutorial(false);
        return;
    }
    if (manager) manager->TurnOffFirstTutorial(true);
    RunHandler(eTutorialStep::INTRODUCTION);
}

void FirstTutorial::Play(eTutorialStep step) {
    if (auto* tutorial = instance.Get()) tutorial->PlayStep(step);
}

void FirstTutorial::PlayStep(eTutorialStep step) {
    if (TutorialManager::IsFirstTutorialDone()) return;
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::tapburbuja);
    RunHandler(step);
    engine::platform::Platform::analytics()->CustomEvent(std::string(EnumName(step)));
}

void FirstTutorial::Row(Game::rowIds row, eTutorialStep next) {
    if (auto* text = animText.Get()) text->TriggerAnimation(row, {}, [next] { FirstTutorial::Play(next); });
}

void FirstTutorial::Text(Game::rowIds row) {
    if (auto* text = animText.Get()) text->TriggerAnimation(row, {}, {});
}

void FirstTutorial::ButtonsInert() {
    if (auto* canvas = CanvasManager::instance.Get()) canvas->InteractableButtons(false);
}

void FirstTutorial::MainUI(bool on) {
    if (auto* canvas = CanvasManager::instance.Get()) {
        SetActive(canvas->mainUI, on);
        canvas->EnableActivitiesUI(on);
        SetActive(canvas->moneysUI, on);
    }
    SetActive(activities, on);
}

void FirstTutorial::RunHandler(eTutorialStep step) {
    switch (step) {
    case eTutorialStep::INTRODUCTION:
        if (auto* canvas = CanvasManager::instance.Get()) canvas->OpenBook(false);
        SetActive(popUp, true);
        Row(Row::tutorial_1, eTutorialStep::AXOLOTL_DESCRIPTION);
        CameraDragEnabled(false);
        break;
    case eTutorialStep::AXOLOTL_DESCRIPTION: Row(Row::tutorial_2, eTutorialStep::PET_TUTORIAL); break;
    case eTutorialStep::PET_TUTORIAL:
        PetFlag("Sad", true);
        Bubble(&TutorialManager::loveBubble, true);
        SetActive(tutorialHand, true);
        SetActive(dialogArrow, false);
        SetActive(nextButtonPanel, false);
        ButtonReacts(&CanvasManager::loveButton);
        Text(Row::tutorial_3);
        break;
    case eTutorialStep::PET_COMPLIMENT:
        SetActive(tutorialHand, false);
        SetActive(dialog, false);
        break;
    case eTutorialStep::PET_FINISH:
        SetActive(dialogArrow, true);
        SetActive(nextButtonPanel, true);
        ButtonsInert();
        break;
    case eTutorialStep::FEED_TUTORIAL:
        SetActive(dialog, true);
        PetFlag("Hungry", true);
        if (auto* hunger = HungerTimer::instance.Get()) hunger->EnableHungerParticles(AxolotlEvolution::GetAge(), true);
        Bubble(&TutorialManager::feedBubble, true);
        SetActive(dialogArrow, false);
        SetActive(tutorialHand, true);
        SetActive(nextButtonPanel, false);
        CameraDrag::Locked = true;
        ButtonReacts(&CanvasManager::foodButton);
        MoveRight(tutorialHand, feedHandShift);
        Text(Row::tutorial_4);
        break;
    case eTutorialStep::FEED_WAIT_FILL:
        SetActive(dialog, false);
        ButtonsInert();
        ButtonReacts(&CanvasManager::foodButton);
        break;
    case eTutorialStep::BAR_TUTORIAL:
        SetActive(foodHand, false);
        SetActive(dialog, true);
        if (auto* canvas = CanvasManager::instance.Get()) canvas->FeedButton();
        ButtonsInert();
        SetActive(signalArrow, true);
        Row(Row::tutorial_5, eTutorialStep::BAR_TUTORIAL_2);
        break;
    case eTutorialStep::BAR_TUTORIAL_2: Row(Row::tutorial_6, eTutorialStep::GUNK_ACTIVATE); break;
    case eTutorialStep::GUNK_ACTIVATE:
        SetActive(signalArrow, false);
        SetActive(dialog, false);
        StartCoroutine(DirtSequence());
        break;
    case eTutorialStep::SHOWER_TUTORIAL:
        SetActive(showerArrow, true);
        SetActive(dialog, false);
        SetActive(tutorialHand, false);
        break;
    case eTutorialStep::TURN_OFF_SHOWER:
        SetActive(showerArrow, false);
        if (auto* clean = CleanBehaviour::instance.Get()) clean->Finish();
        ButtonsInert();
        break;
    case eTutorialStep::TAP_EVOLUTION:
        SetActive(showerArrow, false);
        SetActive(dialog, true);
        SetActive(evoTap, true);
        SetActive(dialogArrow, true);
        ButtonsInert();
        Text(Row::tutorial_8);
        break;
    case eTutorialStep::DISABLE_TAP_TUTORIAL:
        SetActive(evoTap, false);
        SetActive(dialog, false);
        break;
    case eTutorialStep::SERPENT_REWARD_TUTORIAL:
        SetActive(dialog, false);
        SetActive(gachaHand, true);
        SetActive(retryButtonGacha, false);
        break;
    case eTutorialStep::PRESENT_EGG:
        if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
        SetActive(gachaHand, false);
        SetActive(dialog, true);
        Row(Row::tutorial_11, eTutorialStep::NEW_EGG_TUTORIAL);
        break;
    case eTutorialStep::NEW_EGG_TUTORIAL:
        SetActive(dialog, true);
        SetActive(evoTap, true);
        SetActive(retryButtonGacha, true);
        break;
    case eTutorialStep::SHOW_CHILD:
        SetActive(dialog, true);
        SetActive(evoTap, false);
        if (auto* canvas = CanvasManager::instance.Get()) canvas->CloseAllBookPages();
        MainUI(false);
        Row(Row::tutorial_12, eTutorialStep::ENDTUTORIAL);
        break;
    case eTutorialStep::SHOW_CHILD_2: break;
    case eTutorialStep::ENDTUTORIAL: EndTutorial(); break;
    }
}

engine::Routine FirstTutorial::DirtSequence() {
    SetActive(dirtPassing, true);
    if (auto* shower = showerhead.Get()) shower->TurnOnDirtSlowly(AxolotlEvolution::GetAge());
    co_await engine::WaitForSeconds(dirtSeconds);
    BeforeDirtStep();
}

void FirstTutorial::BeforeDirtStep() {
    SetActive(dialog, true);
    ButtonsInert();
    ButtonReacts(&CanvasManager::showerButton);
    Bubble(&TutorialManager::showerBubble, true);
    SetActive(tutorialHand, true);
    SetActive(dirtPassing, false);
    MoveRight(tutorialHand, showerHandShift);
    Text(Row::tutorial_7);
}

void FirstTutorial::SeventeenthStep() {
    MainUI(false);
    Row(Row::tutorial_12, eTutorialStep::ENDTUTORIAL);
}

void FirstTutorial::EndTutorial() {
    CameraDragEnabled(true);
    Inventory::AddCoins(finishCoins);
    engine::PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    engine::PlayerPrefs::SetInt(tutorialFinishedKey, 1);
    engine::PlayerPrefs::SetInt(showIOSPromptKey, 1);
    if (auto* pet = PetBehaviour::instance.Get()) pet->ResumeMoving();
    auto* manager = TutorialManager::instance.Get();
    if (manager) manager->TurnOffFirstTutorial(false);
    MainUI(true);
    if (manager) SetActive(manager->pearltle, true);
    NotificationController::RegisterNotifications();
    fw::SingularManager::TutorialCompleteEvent();
}

} // namespace game
