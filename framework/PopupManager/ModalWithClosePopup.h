#pragma once
// A modal popup with a close button too (the cheat menu is one). A second press of the close
// button within 0.3 s of the last accepted one is ignored.
#include "framework/PopupManager/ModalPopup.h"

namespace fw {

class ModalWithClosePopup : public ModalPopup {
public:
    engine::Handle<engine::Button> _closeButton;
    float waitToClose = -1.f;

    void SetonClose(OpenCloseEvent action) { _onCloseButton = std::move(action); }
    virtual void OnCloseButton();

protected:
    void Start() override;

    OpenCloseEvent _onCloseButton;
};

} // namespace fw
