/*
 * Binds a key of the virtual keyboard to its click action. Start looks up the button and the
 * label, picks one action from the kind flags and adds it as a click listener, which calls the
 * keyboard through the VirtualKeyBoard handle. UpdateChar can change the character later, and the
 * listener follows because it reads Char at the time of the click.
 */
#include "framework/ReplayInputsSystem/KeyboardButtonKey.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"

#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"

namespace fw {
namespace {

std::string Text(char32_t c) {
    std::string s;
    engine::Utf8::Append(s, c);
    return s;
}

} // namespace

void KeyboardButtonKey::UpdateChar(char32_t c) {
    if (!IsChar) return;
    Char = c;
    // While ButtonText is still empty only Char changes; Start writes it to the label later.
    if (auto* label = ButtonText.Get()) label->SetText(Text(c));
}

void KeyboardButtonKey::Start() {
    ButtonInteract = gameObject()->GetComponent<engine::Button>();
    ButtonText = gameObject()->GetComponentInChildren<engine::TextLabel>(true);
    auto* button = ButtonInteract.Get();
    engine::Handle<KeyboardButtonKey> self = this;
    // Wraps a keyboard method as a click action. The key and its keyboard are looked up again on
    // each click, so the click does nothing when either handle is empty.
    auto onKeyboard = [self](void (fw::VirtualKeyBoard::*action)()) {
        return [self, action] {
            auto* key = self.Get();
            auto* keyboard = key ? key->VirtualKeyBoard.Get() : nullptr;
            if (keyboard) (keyboard->*action)();
        };
    };
    std::function<void()> click;
    if (IsChar) {
        if (auto* label = ButtonText.Get()) label->SetText(Text(Char));
        click = [self] {
            auto* key = self.Get();
            if (key && key->VirtualKeyBoard) key->VirtualKeyBoard->AddCharToInput(key->Char);
        };
    } else if (BackspaceKey) {
        click = onKeyboard(&fw::VirtualKeyBoard::RemoveChar);
    } else if (EnterKey) {
        click = onKeyboard(&fw::VirtualKeyBoard::HideKeyBoard);
    } else if (MayusKey) {
        click = onKeyboard(&fw::VirtualKeyBoard::ToogleMayusMinusAllKeys);
    } else if (SpaceKey) {
        Char = U' ';
        click = [self] {
            auto* key = self.Get();
            if (key && key->VirtualKeyBoard) key->VirtualKeyBoard->AddCharToInput(U' ');
        };
    } else if (NumbersKey) {
        click = onKeyboard(&fw::VirtualKeyBoard::EnableNumeric);
    } else if (AlphabethKey) {
        click = onKeyboard(&fw::VirtualKeyBoard::EnableAlphabetic);
    } else if (SymbolsKey) {
        click = onKeyboard(&fw::VirtualKeyBoard::EnableSymbols);
    } else if (HideKey) {
        click = onKeyboard(&fw::VirtualKeyBoard::HideKeyBoard);
    } else {
        // No kind is set: click stays empty, so no listener is added below.
        Char = 0;
    }
    if (button && click) button->onClick.AddListener(std::move(click));
}

} // namespace fw
