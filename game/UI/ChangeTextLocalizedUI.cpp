/*
 * Sends textToLocalize to the registered CanvasManager, or does nothing without one.
 */
#include "game/UI/ChangeTextLocalizedUI.h"

#include "game/UI/CanvasManager.h"

namespace game {

void ChangeTextLocalizedUI::ChangeText() {
    if (auto* cm = CanvasManager::instance.Get()) cm->ChangeHeadetText(textToLocalize);
}

} // namespace game
