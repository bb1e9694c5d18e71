#include "framework/PopupManager/ModalWithClosePopup.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace fw {

void ModalWithClosePopup::Start() {
    if (_closeButton) {
        _closeButton->onClick.AddListener([h = engine::Handle<ModalWithClosePopup>(this)] {
            if (h) h->OnCloseButton();
        });
    }
    ModalPopup::Start();
}

void ModalWithClosePopup::OnCloseButton() {
    // Unscaled time since start-up: a popup kept across a scene load must not see its guard
    // jump back with the new scene's clock.
    float t = engine::Time::unscaledTime();
    if (t - waitToClose < 0.3f) return;
    waitToClose = t;
    if (_onCloseButton) _onCloseButton();
}

} // namespace fw
