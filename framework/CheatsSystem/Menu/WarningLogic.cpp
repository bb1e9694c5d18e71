/*
 * Fills a panel with up to two buttons and closes it after a press. The caller's actions and the
 * panel's own closing are listeners on the same buttons. SetCallBacks clears those listeners, so
 * it has to run before ShowWarning, which appends the closing one behind the action.
 */
#include "framework/CheatsSystem/Menu/WarningLogic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace fw {
namespace {

void SetOption(engine::Button* button, const std::string& option) {
    if (button == nullptr) return;
    button->gameObject()->SetActive(!option.empty());
    if (option.empty() || button->transform()->childCount() == 0) return;
    if (auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
        label->text = option;
}

void ClearListeners(engine::Button* button) {
    if (button) button->onClick.RemoveAllListeners();
}

} // namespace

void WarningLogic::SetTexts(const std::string& text, const std::string& option1, const std::string& option2) {
    if (auto* label = message.Get()) label->text = text;
    SetOption(yes.Get(), option1);
    SetOption(no.Get(), option2);
}

void WarningLogic::SetCallBacks(Action onYes, Action onNo) {
    ClearListeners(yes.Get());
    ClearListeners(no.Get());
    if (auto* button = yes.Get(); button && onYes) button->onClick.AddListener(std::move(onYes));
    if (auto* button = no.Get(); button && onNo) button->onClick.AddListener(std::move(onNo));
}

void WarningLogic::ShowWarning() {
    // The listener holds a handle, so a press can test whether the panel still exists.
    const engine::Handle<WarningLogic> self(this);
    for (auto* button : {yes.Get(), no.Get()}) {
        if (button)
            button->onClick.AddListener([self] {
                if (self) self->CloseWarning();
            });
    }
    gameObject()->SetActive(true);
}

void WarningLogic::CloseWarning() {
    gameObject()->SetActive(false);
    // Without clearing, the next ShowWarning would add a second closing listener and the old
    // action would run again.
    ClearListeners(yes.Get());
    ClearListeners(no.Get());
}

} // namespace fw
