/*
 * Switches the main scene's interface objects on, off or inert for the care, evolution, book and
 * rating flows. The work goes through small helpers that skip an empty handle, so a scene may
 * leave members unassigned. The activity buttons depend on the stored count and the pet's age as
 * well as on the caller's flag.
 */
#include "game/UI/CanvasManager.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Pet/AxolotlEvolution.h"

namespace game {
namespace {
// Awake registers an instance only while the handle is empty, so clearing it lets the next one
// register.
engine::ProcessResetRegistration reset{"CanvasManager", [] { CanvasManager::instance = nullptr; }};

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void ShowButton(const engine::Handle<engine::Button>& b, bool on) {
    if (auto* g = b.Get()) g->gameObject()->SetActive(on);
}
void Interact(const engine::Handle<engine::Button>& b, bool on) {
    if (auto* g = b.Get()) g->SetInteractable(on);
}
} // namespace

void CanvasManager::EnableActivitiesUI(bool status) {
    const int n = engine::PlayerPrefs::GetInt(serpentCountKey, 0);
    const bool baby = AxolotlEvolution::GetAge() == static_cast<int>(eAxolotlAge::BABY);
    // With a count of 1 the party button shows at any age but BABY; from 2 the age no longer
    // matters. The treasure hunt needs one more in both cases.
    Show(partyButton, status && (n >= 2 || (n == 1 && !baby)));
    Show(treasureHuntButton, status && (n > 2 || (n == 2 && !baby)));
}

void CanvasManager::SetActiveButtons(bool status) {
    ShowButton(loveButton, status);
    ShowButton(foodButton, status);
    ShowButton(sleepButton, status);
}

void CanvasManager::InteractableButtons(bool status) {
    Interact(loveButton, status);
    Interact(foodButton, status);
    Interact(sleepButton, status);
}

void CanvasManager::HideMenuEvo(bool status) {
    SetActiveButtons(status);
    Show(uppperButtons, status);
    EnableActivitiesUI(status);
}

void CanvasManager::OpenRateMe(int attempt) {
    engine::Log::Info("--- OpenRateMe ---");
    engine::Log::Info("attemp: " + std::to_string(attempt % 3) + "== 2");
    if (attempt % 3 != 2) return;
    // A missing key reads as 1, so the prompt stays enabled until another value is stored.
    const int later = engine::PlayerPrefs::GetInt("RateUsLater", 1);
    engine::Log::Info("RateUsLater: " + std::to_string(later) + " == 1");
    if (later != 1) return;
    Show(rateUs, true);
    Show(mainUI, false);
    EnableActivitiesUI(false);
}

void CanvasManager::FeedButton() {
    Show(foodMenu, false);
    Interact(loveButton, true);
    Interact(sleepButton, true);
}

void CanvasManager::OpenBook(bool open) {
    Show(mainUI, !open);
    Show(foodMenu, false);
}

} // namespace game
