/*
 * Adds a cancel button to the alert's accept button, bound through a handle in the same way; a
 * missing cancel button is skipped without a warning.
 */
#include "framework/PopupManager/ConfirmationPopup.h"

#include "engine/ui/Button.h"

namespace fw {

void ConfirmationPopup::Start() {
    AlertPopup::Start();
    if (_cancelButton) {
        _cancelButton->onClick.AddListener([h = engine::Handle<ConfirmationPopup>(this)] {
            if (h) h->OnCancelButton();
        });
    }
}

void ConfirmationPopup::OnCancelButton() {
    if (_onCancelButton) _onCancelButton();
}

} // namespace fw
