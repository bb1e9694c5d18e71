/*
 * Runs the first tutorial from a table in which each step's plan lists the objects to hide and
 * show, an extra action, the button state and the line to type. PlayStep checks that the tutorial
 * is unfinished, then RunHandler looks up the plan and carries it out. A line with a next step
 * calls Play when its text calls back; after the others the tutorial waits for another PlayStep
 * call. The dirt step instead starts a timed coroutine that sets up the shower prompt. EndTutorial
 * pays the reward and writes the key that closes PlayStep.
 */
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

#include <optional>
#include <vector>

namespace game {
namespace {
// The handle is static, so a process reset has to clear it; Play then does nothing until the next
// Start.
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

// Takes a pointer to member, so the manager is looked up at the moment of the call and a missing
// one is simply passed over.
void Bubble(engine::Handle<engine::GameObject> TutorialManager::*bubble, bool on) {
    if (auto* manager = TutorialManager::instance.Get()) SetActive(manager->*bubble, on);
}

// Turns a single care button back on. It has to come after ButtonsInert, which would otherwise
// switch the same button off again.
void ButtonReacts(engine::Handle<engine::Button> CanvasManager::Care::*button) {
    if (auto* canvas = CanvasManager::instance.Get()) {
        if (auto* b = (canvas->care.*button).Get()) b->SetInteractable(true);
    }
}

// Off from the introduction until EndTutorial turns it on again.
void CameraDragEnabled(bool on) {
    if (auto* drag = CameraDrag::instance.Get()) drag->SetEnabled(on);
}
} // namespace

void FirstTutorial::Start() {
    instance = this;
    auto* manager = TutorialManager::instance.Get();
    // A finished tutorial only hides its object. TurnOffFirstTutorial hands its argument to
    // SetActive, so false hides and true shows.
    if (TutorialManager::IsFirstTutorialDone()) {
        if (manager) manager->TurnOffFirstTutorial(false);
        return;
    }
    if (manager) manager->TurnOffFirstTutorial(true);
    // Goes straight to RunHandler, so the introduction comes without the tap sound and the
    // analytics event that PlayStep adds.
    RunHandler(eTutorialStep::INTRODUCTION);
}

void FirstTutorial::Play(eTutorialStep step) {
    if (auto* tutorial = instance.Get()) tutorial->PlayStep(step);
}

void FirstTutorial::PlayStep(eTutorialStep step) {
    // Late callbacks and calls from other features end here once the finishing key is stored, so
    // the reward step cannot be entered again this way.
    if (TutorialManager::IsFirstTutorialDone()) return;
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::tapburbuja);
    RunHandler(step);
    // Sent after the handler. The last step's event still goes out, because the guard above was
    // passed before EndTutorial stored the key.
    engine::platform::Platform::analytics()->CustomEvent(std::string(EnumName(step)));
}

// The callback captures just the step and goes through the static Play, which looks the instance
// up again; if the tutorial is gone by then, the chain stops quietly.
void FirstTutorial::Row(Game::rowIds row, eTutorialStep next) {
    if (auto* text = animText.Get()) text->TriggerAnimation(row, {}, [next] { FirstTutorial::Play(next); });
}

void FirstTutorial::Text(Game::rowIds row) {
    if (auto* text = animText.Get()) text->TriggerAnimation(row, {}, {});
}

void FirstTutorial::ButtonsInert() {
    if (auto* canvas = CanvasManager::instance.Get()) canvas->InteractableButtons(false);
}

// The activities object is this component's own field, so it is switched even when there is no
// canvas.
void FirstTutorial::MainUI(bool on) {
    if (auto* canvas = CanvasManager::instance.Get()) {
        SetActive(canvas->hud.mainUI, on);
        canvas->EnableActivitiesUI(on);
        SetActive(canvas->hud.moneysUI, on);
    }
    SetActive(activities, on);
}

// One step of the tutorial as data: what it hides and shows, what it does besides, whether the
// care buttons go inert (and which one then reacts), and the line it types.
struct FirstTutorial::StepPlan {
    using Part = engine::Handle<engine::GameObject> FirstTutorial::*;
    using CareButton = engine::Handle<engine::Button> CanvasManager::Care::*;

    eTutorialStep step;
    std::vector<Part> hide;
    std::vector<Part> show;
    void (*act)(FirstTutorial&) = nullptr;
    bool inert = false;
    CareButton reacts = nullptr;
    std::optional<Game::rowIds> line;
    // With a next step the line moves on to it when typed; without, it stays up.
    std::optional<eTutorialStep> next;
};

const FirstTutorial::StepPlan* FirstTutorial::FindStep(eTutorialStep step) {
    using T = FirstTutorial;
    using S = eTutorialStep;
    // Built on the first call and never changed, so pointers into it stay valid. Entries may leave
    // off trailing fields: PET_COMPLIMENT has no action, button change or line, it only hides the
    // hand and the dialog.
    static const std::vector<StepPlan> steps = {
        {S::INTRODUCTION,
         {},
         {&T::popUp},
         [](T&) {
             if (auto* canvas = CanvasManager::instance.Get()) canvas->OpenBook(false);
             CameraDragEnabled(false);
         },
         false,
         nullptr,
         Row::tutorial_1,
         S::AXOLOTL_DESCRIPTION},
        {S::AXOLOTL_DESCRIPTION, {}, {}, nullptr, false, nullptr, Row::tutorial_2, S::PET_TUTORIAL},
        {S::PET_TUTORIAL,
         {&T::dialogArrow, &T::nextButtonPanel},
         {&T::tutorialHand},
         [](T&) {
             PetFlag("Sad", true);
             Bubble(&TutorialManager::loveBubble, true);
         },
         false,
         &CanvasManager::Care::loveButton,
         Row::tutorial_3,
         std::nullopt},
        {S::PET_COMPLIMENT, {&T::tutorialHand, &T::dialog}, {}},
        {S::PET_FINISH, {}, {&T::dialogArrow, &T::nextButtonPanel}, nullptr, true},
        {S::FEED_TUTORIAL,
         {&T::dialogArrow, &T::nextButtonPanel},
         {&T::dialog, &T::tutorialHand},
         [](T& t) {
             PetFlag("Hungry", true);
             if (auto* hunger = HungerTimer::instance.Get())
                 hunger->EnableHungerParticles(AxolotlEvolution::GetAge(), true);
             Bubble(&TutorialManager::feedBubble, true);
             CameraDrag::SetLocked(true, "the feeding step");
             MoveRight(t.tutorialHand, t.feedHandShift);
         },
         false,
         &CanvasManager::Care::foodButton,
         Row::tutorial_4,
         std::nullopt},
        {S::FEED_WAIT_FILL, {&T::dialog}, {}, nullptr, true, &CanvasManager::Care::foodButton},
        {S::BAR_TUTORIAL,
         {&T::foodHand},
         {&T::dialog, &T::signalArrow},
         [](T&) {
             // Runs while the buttons are still as the last step left them, since RunHandler calls
             // act before it makes them inert.
             if (auto* canvas = CanvasManager::instance.Get()) canvas->FeedButton();
         },
         true,
         nullptr,
         Row::tutorial_5,
         S::BAR_TUTORIAL_2},
        {S::BAR_TUTORIAL_2, {}, {}, nullptr, false, nullptr, Row::tutorial_6, S::GUNK_ACTIVATE},
        {S::GUNK_ACTIVATE, {&T::signalArrow, &T::dialog}, {}, [](T& t) { t.StartCoroutine(t.DirtSequence()); }},
        {S::SHOWER_TUTORIAL, {&T::dialog, &T::tutorialHand}, {&T::showerArrow}},
        {S::TURN_OFF_SHOWER,
         {&T::showerArrow},
         {},
         [](T&) {
             if (auto* clean = CleanBehaviour::instance.Get()) clean->Finish();
         },
         true},
        {S::TAP_EVOLUTION,
         {&T::showerArrow},
         {&T::dialog, &T::evoTap, &T::dialogArrow},
         nullptr,
         true,
         nullptr,
         Row::tutorial_8,
         std::nullopt},
        {S::DISABLE_TAP_TUTORIAL, {&T::evoTap, &T::dialog}, {}},
        {S::SERPENT_REWARD_TUTORIAL, {&T::dialog, &T::retryButtonGacha}, {&T::gachaHand}},
        {S::PRESENT_EGG,
         {&T::gachaHand},
         {&T::dialog},
         [](T&) {
             if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
         },
         false,
         nullptr,
         Row::tutorial_11,
         S::NEW_EGG_TUTORIAL},
        {S::NEW_EGG_TUTORIAL, {}, {&T::dialog, &T::evoTap, &T::retryButtonGacha}},
        {S::SHOW_CHILD,
         {&T::evoTap},
         {&T::dialog},
         [](T& t) {
             // The main UI hidden here comes back in EndTutorial, the step this line leads to.
             if (auto* canvas = CanvasManager::instance.Get()) canvas->CloseAllBookPages();
             t.MainUI(false);
         },
         false,
         nullptr,
         Row::tutorial_12,
         S::ENDTUTORIAL},
        {S::SHOW_CHILD_2, {}, {}},
        {S::ENDTUTORIAL, {}, {}, [](T& t) { t.EndTutorial(); }},
    };
    for (const auto& plan : steps)
        if (plan.step == step) return &plan;
    // Reached only by a value outside the enum, as every enumerator has an entry; RunHandler then
    // does nothing.
    return nullptr;
}

void FirstTutorial::RunHandler(eTutorialStep step) {
    const StepPlan* plan = FindStep(step);
    if (!plan) return;
    // Hiding comes before showing, so a part named in both lists would end up visible.
    for (auto part : plan->hide) SetActive(this->*part, false);
    for (auto part : plan->show) SetActive(this->*part, true);
    if (plan->act) plan->act(*this);
    // Inert first, then the one exception: FEED_WAIT_FILL sets both, which leaves the food button
    // as the one turned back on.
    if (plan->inert) ButtonsInert();
    if (plan->reacts) ButtonReacts(plan->reacts);
    if (plan->line) {
        if (plan->next)
            Row(*plan->line, *plan->next);
        else
            Text(*plan->line);
    }
}

// Shows the passing dirt, lets the showerhead build it up for the pet's age, and after 3.5 seconds
// puts up the shower prompt. The step that starts it returns at once.
engine::Routine FirstTutorial::DirtSequence() {
    SetActive(dirtPassing, true);
    if (auto* shower = showerhead.Get()) shower->TurnOnDirtSlowly(AxolotlEvolution::GetAge());
    co_await engine::WaitForSeconds(dirtSeconds);
    BeforeDirtStep();
}

// Does by hand what a plan would do, because it must wait for the coroutine: GUNK_ACTIVATE hid the
// dialog, and this brings it back with the shower line. That line has no next step, so it stays
// up.
void FirstTutorial::BeforeDirtStep() {
    SetActive(dialog, true);
    ButtonsInert();
    ButtonReacts(&CanvasManager::Care::showerButton);
    Bubble(&TutorialManager::showerBubble, true);
    SetActive(tutorialHand, true);
    SetActive(dirtPassing, false);
    MoveRight(tutorialHand, showerHandShift);
    Text(Row::tutorial_7);
}

void FirstTutorial::SeventeenthStep() {
    MainUI(false);
    // The call is the member function; before the double colon the same name can only mean the
    // type alias, so the two don't clash.
    Row(Row::tutorial_12, eTutorialStep::ENDTUTORIAL);
}

// Has no guard of its own: a direct call pays the coins again, while PlayStep lets it run only
// until the key below is stored.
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
