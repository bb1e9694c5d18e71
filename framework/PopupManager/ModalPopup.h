#pragma once
// A modal popup with rich-text labels and an accept button whose press runs the opener's action.
#include "framework/PopupManager/NavigationItem.h"

#include <string>

namespace engine {
class Button;
class TextLabel;
} // namespace engine

namespace fw {

class ModalPopup : public NavigationItem {
public:
    engine::Handle<engine::Button> _acceptButton;
    engine::Handle<engine::TextLabel> _title;
    engine::Handle<engine::TextLabel> _message;
    std::string openSFX = "MENU_OPEN";
    std::string closeSFX = "MENU_CLOSE";

    // Log when the label is missing, and give it anyway (null).
    engine::TextLabel* title() const;
    engine::TextLabel* message() const;

    void SetOnAccept(OpenCloseEvent action) { _onAcceptButton = std::move(action); }
    void Close() override;
    virtual void OnAcceptButton();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override {}

    OpenCloseEvent _onAcceptButton;
};

} // namespace fw
