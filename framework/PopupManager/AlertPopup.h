#pragma once
// A popup with one button: its press runs the action the opener set (none: nothing).
#include "engine/scene/Handle.h"

#include "framework/PopupManager/NavigationItem.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace fw {

class AlertPopup : public NavigationItem {
public:
    engine::Handle<engine::Button> _acceptButton;
    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _message;
    engine::Handle<engine::Text> _acceptTitle;

    engine::Text* title() const { return _title.Get(); }
    engine::Text* message() const { return _message.Get(); }
    engine::Text* acceptTitle() const { return _acceptTitle.Get(); }

    void SetOnAccept(OpenCloseEvent action) { _onAcceptButton = std::move(action); }
    virtual void OnAcceptButton();

protected:
    // Binds the accept button (warns when there is none).
    void Start() override;

    OpenCloseEvent _onAcceptButton;
};

} // namespace fw
