/*
 * Ties the accept button's click to an overridable handler that runs the opener's action; the
 * listener holds the popup by handle, so a click outliving the popup does nothing.
 */
#include "framework/PopupManager/AlertPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace fw {

void AlertPopup::Start() {
    NavigationItem::Start();
    if (_acceptButton) {
        _acceptButton->onClick.AddListener([h = engine::Handle<AlertPopup>(this)] {
            if (h) h->OnAcceptButton();
        });
    } else {
        engine::Log::Warning("No Accept button attached to " + gameObject()->name);
    }
}

void AlertPopup::OnAcceptButton() {
    if (_onAcceptButton) _onAcceptButton();
}

} // namespace fw
