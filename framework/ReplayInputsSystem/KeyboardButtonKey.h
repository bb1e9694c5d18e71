#pragma once
// One key of the virtual keyboard: a character, or one of the keys that edit, switch layouts,
// toggle case or hide; the first kind flag set decides what a click does.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Button;
class TextLabel;
} // namespace engine

namespace fw {

class VirtualKeyBoard;

class KeyboardButtonKey : public engine::MonoBehaviour {
public:
    char32_t Char = 0;
    bool IsChar = false;
    bool BackspaceKey = false;
    bool EnterKey = false;
    bool MayusKey = false;
    bool SpaceKey = false;
    bool NumbersKey = false;
    bool AlphabethKey = false;
    bool SymbolsKey = false;
    bool HideKey = false;
    engine::Handle<fw::VirtualKeyBoard> VirtualKeyBoard;
    engine::Handle<engine::Button> ButtonInteract;
    engine::Handle<engine::TextLabel> ButtonText;

    // A character key takes the character and shows it; other keys ignore it.
    void UpdateChar(char32_t c);

protected:
    void Start() override;
};

} // namespace fw
