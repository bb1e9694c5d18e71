#pragma once
// A popup with an accept and a cancel button (the app-exit question, the privacy prompts).
#include "framework/PopupManager/AlertPopup.h"

namespace fw {

class ConfirmationPopup : public AlertPopup {
public:
    engine::Handle<engine::Button> _cancelButton;
    engine::Handle<engine::Text> _cancelTitle;

    engine::Text* cancelTitle() const { return _cancelTitle.Get(); }
    void SetOnCancel(OpenCloseEvent action) { _onCancelButton = std::move(action); }
    virtual void OnCancelButton();

protected:
    void Start() override;

    OpenCloseEvent _onCancelButton;
};

} // namespace fw
