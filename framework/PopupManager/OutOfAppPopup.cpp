/*
 * Holds one action behind a confirmation panel and switches only that panel; the action stays
 * stored until the next Show replaces it.
 */
#include "framework/PopupManager/OutOfAppPopup.h"

namespace fw {

void OutOfAppPopup::Show(std::function<void()> action) {
    callback = std::move(action);
    SetPanelActive(true);
}

void OutOfAppPopup::Accept() {
    if (callback) callback();
    SetPanelActive(false);
}

void OutOfAppPopup::Cancel() { SetPanelActive(false); }

void OutOfAppPopup::SetPanelActive(bool active) {
    if (panel) panel->SetActive(active);
}

} // namespace fw
