/*
 * Binds the accept button to the opener's action and leaves opening and closing to the base class.
 * Either label may be unset, so callers must check what the getters return before using it.
 */
#include "framework/PopupManager/ModalPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace fw {

engine::TextLabel* ModalPopup::title() const {
    if (!_title) engine::Log::Warning("Title text not set, but its trying to access it!");
    return _title.Get();
}

engine::TextLabel* ModalPopup::message() const {
    if (!_message) engine::Log::Warning("Message text not set, but its trying to access it!");
    return _message.Get();
}

void ModalPopup::OnEnable() { NavigationItem::OnEnable(); }

void ModalPopup::Start() {
    NavigationItem::Start();
    if (_acceptButton) {
        _acceptButton->onClick.AddListener([h = engine::Handle<ModalPopup>(this)] {
            if (h) h->OnAcceptButton();
        });
    }
}

void ModalPopup::Close() { NavigationItem::Close(); }

// A press does not close the popup by itself; that is up to the stored action.
void ModalPopup::OnAcceptButton() {
    if (_onAcceptButton) _onAcceptButton();
}

} // namespace fw
