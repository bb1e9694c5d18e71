/*
 * Turns one press of Escape into at most one action. Update offers the press to framework popups
 * and self-closing overlays first; if neither takes it, OnBackKey snapshots the screens with
 * ReadState, lets ChooseAction pick the first matching row of kRules, and carries the action out
 * through the switchboard. Choosing is kept apart from doing, so the order can be checked from a
 * BackKeyState alone, without a scene. A new screen therefore needs a field in the state, a row at
 * the right height in the table and a case in OnBackKey.
 */
#include "game/UI/Switchboard/CloseApp.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

#include "framework/Core/Quen.h"
#include "framework/PopupManager/PopupNavigationController.h"

#include "game/Interactions/HungerBehaviour.h"
#include "game/Release/SerpentPath.h"
#include "game/UI/HideShowGO.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include <array>

namespace game {
namespace {

using S = BackKeyState;
using A = eBackAction;

// The order matters: a screen opened over another is tested before it.
constexpr std::array<CloseApp::Rule, 18> kRules{{
    // The end-game tank opens over the book.
    {[](const S& s) { return s.endGameTank; }, A::CloseEndGameTank},
    {[](const S& s) { return s.bookIndex; }, A::CloseBook},
    {[](const S& s) { return s.shop || s.axologIndex; }, A::ReturnToBookIndex},
    {[](const S& s) { return s.axologPage; }, A::ReturnToAxologIndex},
    // The habitat page is a page of the book like these.
    {[](const S& s) {
         return s.settings || s.eggMarket || s.hatMarket || s.foodMarket || s.itemsLog || s.moreGames || s.habitats;
     },
     A::ReturnToBookIndex},
    {[](const S& s) { return s.treasureCove && s.treasureCloseButton && !s.itemDescription; }, A::PressTreasureClose},
    {[](const S& s) { return s.chestRevealFinished; }, A::ExitChestReveal},
    {[](const S& s) { return s.minigameBubbles; }, A::ExitBubbles},
    {[](const S& s) { return s.minigameDance; }, A::ExitDance},
    {[](const S& s) { return s.minigameBall; }, A::ExitBall},
    {[](const S& s) { return s.foodMenu; }, A::FinishFeeding},
    {[](const S& s) { return s.dailyReward; }, A::HideDailyReward},
    {[](const S& s) { return s.evolutionExitButton; }, A::ShowEvolution},
    // A codex that may not close yet lets the press fall through to the rules below.
    {[](const S& s) { return s.codex && s.codexCanClose; }, A::CloseCodex},
    {[](const S& s) { return s.itemDescription; }, A::HideItemDescription},
    {[](const S& s) { return s.newEgg; }, A::KeepNewEgg},
    {[](const S& s) { return s.exitPopup; }, A::HideExitPopup},
    {[](const S& s) { return !s.evolutionOverlay; }, A::ShowExitPopup},
}};

} // namespace

std::span<const CloseApp::Rule> CloseApp::Rules() { return kRules; }

// The first match wins and later rows are not looked at. Example: with only the treasure cove, its
// close button and an item description active, the cove's row fails on itemDescription, so the
// press hides the description; the next press then reaches the cove's close button.
eBackAction CloseApp::ChooseAction(const BackKeyState& state) {
    for (const Rule& rule : kRules) {
        if (rule.applies(state)) return rule.action;
    }
    // Reached only while evolutionOverlay is set and no earlier row matched, since the last row
    // accepts every state without that overlay.
    return eBackAction::Nothing;
}

namespace {

// Tests the whole parent chain, so a page left switched on inside a closed parent counts as
// closed. An empty handle counts as closed too.
bool Active(const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

template <typename T>
bool ActiveObjectOf(const engine::Handle<T>& component) {
    return component && component->gameObject()->activeInHierarchy();
}

// Runs the button's own click listeners, so the back key and a tap close a screen by the same
// path.
void Press(const engine::Handle<engine::Button>& button) {
    if (button) button->onClick.Invoke();
}

void Hide(const engine::Handle<engine::GameObject>& go) {
    if (go) go->SetActive(false);
}

// A hook that was never wired answers false, so its rule does not match and the press moves on
// down the table.
bool Ask(const std::function<bool()>& hook) { return hook && hook(); }

void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

} // namespace

// The main screen owns the back key; the framework's popups over it close first.
void CloseApp::OnEnable() { fw::PopupNavigationController::sceneBackKey = this; }

// Gives the key up only if this object still holds it. Should another CloseApp have been enabled
// in the meantime, clearing the pointer here would leave that one without a back key.
void CloseApp::OnDisable() {
    if (fw::PopupNavigationController::sceneBackKey.Get() == this)
        fw::PopupNavigationController::sceneBackKey = nullptr;
}

void CloseApp::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Asked before anything on the main screen is read: a popup that takes the key ends the press
    // here, so the screen beneath does not close along with it.
    if (auto* popups = fw::Quen::PopUp(); popups && popups->TakeBackKey()) return;
    // An overlay that closes itself on the back key keeps the press from the screen beneath.
    if (HideShowGO::TakesBackKey()) return;
    OnBackKey();
}

// The exit popup is this component's own field, so it is read before the switchboard is looked up.
// Without a switchboard the remaining fields keep their BackKeyState defaults.
BackKeyState CloseApp::ReadState() const {
    BackKeyState s;
    s.exitPopup = Active(exitPopup);
    const CanvasManager* cm = CanvasManager::instance.Get();
    if (!cm) return s;
    s.endGameTank = Active(cm->reveals.endGameTank);
    s.bookIndex = Active(cm->book.index);
    // The book has both a shop and a Shop object; the back key looks at Shop.
    s.shop = Active(cm->book.Shop);
    s.axologIndex = Active(cm->book.axologIndex);
    s.axologPage = Active(cm->book.axologPage);
    s.settings = Active(cm->book.settings);
    s.eggMarket = Active(cm->book.eggMarket);
    s.hatMarket = Active(cm->book.hatMarket);
    s.foodMarket = Active(cm->book.foodMarket);
    s.itemsLog = Active(cm->book.itemsLog);
    s.habitats = Active(cm->book.habitats);
    s.treasureCove = Active(cm->reveals.treasureCove);
    s.treasureCloseButton = ActiveObjectOf(cm->reveals.treasureUICloseButton);
    s.itemDescription = Active(cm->reveals.itemDescription);
    s.chestRevealFinished = Ask(cm->hooks.chestRevealFinished);
    s.minigameBubbles = Active(cm->minigames.minigameBubbles);
    s.minigameDance = Active(cm->minigames.minigameDance);
    s.minigameBall = Active(cm->minigames.minigameBall);
    s.foodMenu = Active(cm->hud.foodMenu);
    s.dailyReward = Active(cm->reveals.dailyReward);
    s.evolutionExitButton = Ask(cm->hooks.evolutionExitButtonActive);
    s.codex = ActiveObjectOf(cm->book.bonusItem);
    // Kept separate from s.codex because the rule needs both: an active codex that may not close
    // yet must not claim the press.
    s.codexCanClose = cm->book.bonusItem && cm->book.bonusItem->canClose;
    s.newEgg = Active(cm->reveals.newEgg);
    s.evolutionOverlay = Active(cm->reveals.mirelotEvolution);
    s.moreGames = Active(cm->book.moreGames);
    return s;
}

// Works in two stages: the first switch settles the four actions that need no switchboard, the
// second the fourteen that do. The return value names the chosen action.
eBackAction CloseApp::OnBackKey() {
    const eBackAction action = ChooseAction(ReadState());
    CanvasManager* cm = CanvasManager::instance.Get();
    switch (action) {
    case eBackAction::HideExitPopup: Hide(exitPopup); return action;
    case eBackAction::ShowExitPopup:
        if (exitPopup) exitPopup->SetActive(true);
        return action;
    case eBackAction::Nothing:
    // Returning without touching anything is what swallows the key; were there no new-egg row, the
    // press could run on to the exit popup.
    case eBackAction::KeepNewEgg: return action;
    default: break;
    }
    if (!cm) return action; // every other action needs a screen, and so a switchboard
    switch (action) {
    case eBackAction::CloseEndGameTank: Press(cm->reveals.endGameCloseButton); break;
    case eBackAction::CloseBook: cm->OpenBook(false); break;
    // Opening the already open book is the way back to its index, whichever page was showing.
    case eBackAction::ReturnToBookIndex: cm->OpenBook(true); break;
    case eBackAction::ReturnToAxologIndex: cm->OpenAxolog(); break;
    case eBackAction::PressTreasureClose: Press(cm->reveals.treasureUICloseButton); break;
    case eBackAction::ExitChestReveal: Run(cm->hooks.exitChestReveal); break;
    case eBackAction::ExitBubbles: Press(cm->minigames.exitMinigameBubbles); break;
    case eBackAction::ExitDance: Press(cm->minigames.exitMinigameDance); break;
    case eBackAction::ExitBall: Press(cm->minigames.exitMinigameBall); break;
    case eBackAction::FinishFeeding:
        if (auto* feeding = HungerBehaviour::instance.Get()) feeding->Finish();
        break;
    case eBackAction::HideDailyReward: Hide(cm->reveals.dailyReward); break;
    case eBackAction::ShowEvolution: Run(cm->hooks.showEvolution); break;
    case eBackAction::CloseCodex:
        // CloseCodex runs while the codex's object is still active; the object is switched off
        // only afterwards.
        if (auto* codex = cm->book.bonusItem.Get()) {
            codex->CloseCodex();
            codex->gameObject()->SetActive(false);
        }
        break;
    case eBackAction::HideItemDescription: Hide(cm->reveals.itemDescription); break;
    default: break;
    }
    return action;
}

void CloseApp::ExitApp() { engine::Application::Quit(); }

} // namespace game
