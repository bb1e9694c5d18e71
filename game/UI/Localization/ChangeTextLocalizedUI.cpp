/*
 * Passes the button's row to the current CanvasManager; without one the tap does nothing.
 */
#include "game/UI/Localization/ChangeTextLocalizedUI.h"

#include "game/UI/Switchboard/CanvasManager.h"

namespace game {

void ChangeTextLocalizedUI::ChangeText() {
    if (auto* cm = CanvasManager::instance.Get()) cm->ChangeHeadetText(textToLocalize);
}

} // namespace game
