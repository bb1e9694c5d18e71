/*
 * Shows tutorial pages in place of the book's controls until the done key is stored. OnEnable
 * shows the page of currentStep, NextStep moves on, and the step past the last page calls Finish,
 * which stores the key and restores the controls.
 */
#include "game/Tutorial/AltTutorial.h"

#include "engine/core/SystemLanguage.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Text/Game.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace

bool AltTutorial::IsDone() { return engine::PlayerPrefs::HasKey(altBookTutorialKey); }

bool AltTutorial::IsShowing() const { return bookTutorial && bookTutorial->activeInHierarchy(); }

void AltTutorial::OnEnable() {
    if (!TutorialManager::IsFirstTutorialDone()) return;
    if (IsDone()) {
        // The page the book opened on stays as it is.
        SetActive(upperBookUI, true);
        SetActive(bookTutorial, false);
        return;
    }
    SetActive(upperBookUI, false);
    if (auto* page = bookTutorial.Get()) {
        page->transform()->SetAsLastSibling(); // over every page of the book
        page->SetActive(true);
    }
    SetActive(axolog, false);
    // currentStep outlives a disable, so a book closed on page 2 opens on page 2 again.
    ShowPage(currentStep);
}

void AltTutorial::ShowPage(int page) {
    if (page < 0 || page >= pageCount) return;
    // The page texts must stay in consecutive rows: page 2 reads the second row after
    // tutorial_minigames.
    const auto row = static_cast<Game::rowIds>(static_cast<int>(Game::rowIds::tutorial_minigames) + page);
    if (auto* label = tutorialText.Get()) {
        const GameRow* text = Game::Instance().GetRow(row);
        const int english = LanguageWizard::GetLanguageID(static_cast<int>(engine::SystemLanguage::English));
        label->text = text ? text->GetStringDataByIndex(english) : std::string{};
    }
    // A page with no picture in the list keeps the sprite already shown.
    if (auto* image = iconography.Get(); image && static_cast<std::size_t>(page) < tutorialImages.size())
        image->sprite = tutorialImages[static_cast<std::size_t>(page)];
}

void AltTutorial::NextStep() {
    ++currentStep;
    if (currentStep >= 1 && currentStep < pageCount)
        ShowPage(currentStep);
    else if (currentStep == pageCount)
        Finish();
    else if (currentStep == 0)
        ShowPage(0);
}

void AltTutorial::Finish() {
    // Stored before the catalogue opens, because AxologTutorial::ShouldShow requires this key.
    engine::PlayerPrefs::SetString(altBookTutorialKey, "DONE");
    SetActive(upperBookUI, true);
    SetActive(bookTutorial, false);
    // The tour ends on the catalogue, with its header.
    if (auto* canvas = CanvasManager::instance.Get())
        canvas->OpenAxolog();
    else
        SetActive(axolog, true);
}

} // namespace game
