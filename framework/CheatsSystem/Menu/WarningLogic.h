#pragma once
// The cheat menu's yes/no message panel: a message and up to two answers. Callers set the texts,
// then the actions, then show it; a press runs the chosen action and closes the panel.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace fw {

class WarningLogic : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    engine::Handle<engine::Text> message;
    // Each button's first child carries its label.
    engine::Handle<engine::Button> yes;
    engine::Handle<engine::Button> no;

    // An empty option hides its button.
    void SetTexts(const std::string& text, const std::string& option1, const std::string& option2);
    // Replaces every listener of both buttons.
    void SetCallBacks(Action onYes, Action onNo = {});
    void ShowWarning();
    void CloseWarning();
};

} // namespace fw
