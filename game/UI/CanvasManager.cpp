#include "game/UI/CanvasManager.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"CanvasManager", [] { CanvasManager::instance.Reset(); }};

void SetInteractable(const engine::Handle<engine::Button>& button, bool value) {
    if (auto* b = button.Get()) b->SetInteractable(value);
}
} // namespace

void CanvasManager::OpenBook(bool) {}

void CanvasManager::CloseAllBookPages() {}

void CanvasManager::EnableActivitiesUI(bool) {}

void CanvasManager::InteractableButtons(bool value) {
    SetInteractable(loveButton, value);
    SetInteractable(foodButton, value);
    SetInteractable(sleepButton, value);
}

void CanvasManager::FeedButton() {
    if (auto* menu = foodMenu.Get()) menu->SetActive(false);
    SetInteractable(loveButton, true);
    SetInteractable(sleepButton, true);
}

} // namespace game
