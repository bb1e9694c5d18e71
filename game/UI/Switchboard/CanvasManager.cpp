/*
 * Switches the main canvas between the aquarium's interface and the book by turning objects on and
 * off. CloseAllBookPages has to run before the wanted page is shown, because it would otherwise
 * hide what was just opened. ChangeHeadetText remembers the title's row so that a language change
 * can redraw it. The small helpers skip unset references, so a scene may lack some of the objects.
 * The rate prompt and the activity buttons have their own conditions for appearing.
 */
#include "game/UI/Switchboard/CanvasManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/AudioManager.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Release/SerpentPath.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Localization/UpdateText.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"CanvasManager", [] { CanvasManager::instance = nullptr; }};

constexpr float kMixSeconds = 0.01f;

void Show(const CanvasManager::Object& go, bool value) {
    if (go) go->SetActive(value);
}

template <typename T>
void ShowObjectOf(const engine::Handle<T>& component, bool value) {
    if (component) component->gameObject()->SetActive(value);
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}

void PlaySound(eSoundClips clip) {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(clip);
}

void Transition(engine::AudioMixerSnapshot* snapshot) {
    if (snapshot) snapshot->TransitionTo(kMixSeconds);
}

} // namespace

void CanvasManager::Awake() {
    // The first live canvas keeps the slot; a later one neither replaces it here nor clears it in
    // OnDestroy.
    if (!instance) instance = this;
    engine::Handle<CanvasManager> self(this);
    languageSub_ = LanguageWizard::LanguageChanged.Subscribe([self] {
        if (auto* c = self.Get()) c->ChangeHeadetText(c->headerRow_);
    });
}

void CanvasManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void CanvasManager::Update() {
    // Testers' shortcut to the rate prompt.
    if (engine::Application::debugKeys() && engine::Input::GetKeyUp(engine::KeyCode::Space)) {
        OpenRateMe(cont);
        ++cont;
    }
}

void CanvasManager::OpenBook(bool open) {
    CloseAllBookPages();
    Show(book.bookMenu, open);
    if (open) {
        Show(book.index, true);
        Show(hud.moneysUI, false);
        Show(hud.mainUI, false);
        ChangeHeadetText(Game::rowIds::Index_8);
    } else {
        Show(book.index, false);
        Show(hud.moneysUI, true);
        Show(hud.mainUI, true);
    }
    // The sound mix is left alone during the main tutorial or an evolution; a missing
    // ExperienceBehaviour counts as not evolving.
    const auto* growth = ExperienceBehaviour::instance.Get();
    const bool evolving = growth && growth->isEvolving;
    if (!TutorialManager::OnMainTutorial() && !evolving) Transition(book.openBook);
    Show(hud.foodMenu, false);
}

// `status` is the book's visibility, so false is the call that closes it and brings the interface
// back. The pages inside keep their own state.
void CanvasManager::CloseBook(bool status) {
    Show(book.bookMenu, status);
    Show(hud.mainUI, !status);
    Show(hud.moneysUI, !status);
    Transition(book.closeBook);
}

void CanvasManager::OpenShop() {
    CloseAllBookPages();
    ChangeHeadetText(Game::rowIds::Index_3);
    Show(book.bookMenu, true);
    Show(book.Shop, true);
    Show(hud.mainUI, false);
    PlaySound(eSoundClips::bellStore);
}

void CanvasManager::OpenAxolog() {
    CloseAllBookPages();
    Show(book.axolog, true);
    ChangeHeadetText(Game::rowIds::Index_0);
    Show(book.axologIndex, true);
    Show(book.axologPage, false);
}

void CanvasManager::OpenMarket(const Object& page, Game::rowIds row) {
    OpenBook(true);
    // OpenBook has just shown the index page, so the pages are closed a second time before the
    // market goes up; the index title is likewise replaced by the market's.
    CloseAllBookPages();
    Show(page, true);
    ChangeHeadetText(row);
    PlaySound(eSoundClips::tapburbuja);
}

void CanvasManager::OpenFoodMarket() { OpenMarket(book.foodMarket, Game::rowIds::Market_1); }
void CanvasManager::OpenEggMarket() { OpenMarket(book.eggMarket, Game::rowIds::Market_2); }
void CanvasManager::OpenBoutique() { OpenMarket(book.hatMarket, Game::rowIds::Market_3); }

void CanvasManager::CloseAllBookPages() {
    Show(book.index, false);
    Show(book.hats, false);
    Show(book.shop, false);
    Show(book.foodMarket, false);
    Show(book.eggMarket, false);
    Show(book.hatMarket, false);
    Show(book.axolog, false);
    Show(book.settings, false);
    ShowObjectOf(book.snakePath, false);
    Show(book.itemsLog, false);
    Show(book.promoCodes, false);
    Show(book.moreGames, false);
    Show(book.habitats, false);
}

void CanvasManager::ChangeHeadetText(Game::rowIds row) {
    headerRow_ = row;
    if (book.header) UpdateText(*book.header, LanguageWizard::GetGameText(row), 0);
}

// Lets the prompt through on one attempt in three: 2, 5 and 8 leave a remainder of 2, while 3
// leaves 0 and 4 leaves 1. The stored answer must then be 1, which is also the default, so a
// player who has not answered yet is asked.
void CanvasManager::OpenRateMe(int attempt) {
    const int remainder = attempt % 3; // keeps the sign of the attempt, so -1 never shows
    engine::Log::Info("--- OpenRateMe ---");
    engine::Log::Info("attemp: " + std::to_string(remainder) + "== 2");
    if (remainder != 2) return;
    const int later = engine::PlayerPrefs::GetInt(rateUsLaterKey, 1);
    engine::Log::Info("RateUsLater: " + std::to_string(later) + " == 1");
    if (later == 1) ShowGenericRatePopUp();
}

void CanvasManager::ShowGenericRatePopUp() {
    // Without a prompt to show, hiding the interface would leave the player with no way back.
    if (!book.rateUs) {
        engine::Log::Info("No rate prompt in this scene");
        return;
    }
    CloseAllBookPages();
    Show(book.rateUs, true);
    Show(hud.mainUI, false);
    Show(hud.partyButton, false);
    Show(hud.treasureHuntButton, false);
    PlaySound(eSoundClips::bellStore);
}

// Works out the party and hunt buttons from the released count, a baby delaying each by one. With
// 1 released, an older pet gets the party and a baby nothing; with 2, both get the party but only
// the older one the hunt; from 3 on age no longer matters. A false status hides both.
std::pair<bool, bool> CanvasManager::ActivityButtonsFor(bool status, int released, bool baby) {
    if (!status) return {false, false};
    const bool party = released >= 2 || (released == 1 && !baby);
    const bool hunt = released > 2 || (released == 2 && !baby);
    return {party, hunt};
}

void CanvasManager::EnableActivitiesUI(bool status) {
    const bool baby = AxolotlEvolution::GetAge() == static_cast<int>(eAxolotlAge::BABY);
    const auto [party, hunt] = ActivityButtonsFor(status, SerpentPath::GetTotalPath(), baby);
    Show(hud.partyButton, party);
    Show(hud.treasureHuntButton, hunt);
}

void CanvasManager::EnableExtraActivities() {
    Show(hud.partyButton, true);
    Show(hud.treasureHuntButton, true);
}

void CanvasManager::InteractableButtons(bool value) {
    SetInteractable(care.loveButton, value);
    SetInteractable(care.foodButton, value);
    SetInteractable(care.showerButton, value);
    SetInteractable(care.sleepButton, value);
}

// Hides the buttons' objects altogether, whereas InteractableButtons leaves them showing and
// changes only whether they respond.
void CanvasManager::SetActiveButtons(bool value) {
    ShowObjectOf(care.loveButton, value);
    ShowObjectOf(care.foodButton, value);
    ShowObjectOf(care.showerButton, value);
    ShowObjectOf(care.sleepButton, value);
}

// `value` is the visibility, so false hides. True still goes through ActivityButtonsFor, so the
// party and hunt buttons return only when its rules allow them.
void CanvasManager::HideMenuEvo(bool value) {
    SetActiveButtons(value);
    Show(hud.uppperButtons, value);
    EnableActivitiesUI(value);
}

void CanvasManager::HideAllMenu(bool value) { Show(hud.mainUI, value); }

void CanvasManager::FeedButton() {
    Show(hud.foodMenu, false);
    SetInteractable(care.loveButton, true);
    SetInteractable(care.showerButton, true);
    SetInteractable(care.sleepButton, true);
    if (hooks.stopCameraFollow) hooks.stopCameraFollow();
}

// True means the normal interface: the minigame canvas gets the opposite value, so this call does
// not leave both showing.
void CanvasManager::MinigameUI(bool status) {
    Show(hud.LowerButtons, status);
    Show(hud.bookButton, status);
    Show(minigames.minigameCanvas, !status);
}

// The popup is resized, not deactivated, so a zero scale makes it invisible while its object stays
// active.
void CanvasManager::DissapearAdPopup(engine::Vector3 scale) {
    if (hud.adPopUp) hud.adPopUp->transform()->SetLocalScale(scale);
}

} // namespace game
