#pragma once
// The replay system's keyboard. It holds the text field a replay or a recording deals with (one
// slot per field kind: the rich-label kind and the classic kind), and it is an on-screen
// keyboard of letters, numbers and symbols with a case toggle that edits a copy of the
// selected field's text in its own display and writes it back when hidden.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include "framework/Core/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class InputField;
} // namespace engine

namespace fw {

class VirtualKeyBoard : public Singleton<VirtualKeyBoard> {
public:
    engine::Handle<engine::InputField> tmpField;
    engine::Handle<engine::InputField> legacyField;
    engine::Handle<engine::InputField> InputFieldSelected;
    engine::Handle<engine::InputField> InputFieldDisplay;
    engine::Handle<engine::GameObject> BackgroundPanel;
    bool Minus = false;
    std::vector<engine::Handle<engine::GameObject>> NumericLines;
    std::vector<engine::Handle<engine::GameObject>> AlphabeticLines;
    std::vector<engine::Handle<engine::GameObject>> SymbolsLines;
    float ScaleAnim = 1.f;
    bool isShowing = false;
    std::function<void(const std::string&)> OnHideKeyboard; // declared for callers; never raised

    // The keyboard when one exists; never creates one.
    static VirtualKeyBoard* Existing();
    engine::Canvas* VkCanvas() const { return vkCanvas_.Get(); }

    void ShowKeyBoard();
    void HideKeyBoard();
    void SetInputFieldSelected();
    void AddCharToInput(char32_t c);
    void RemoveChar();
    void ToogleMayusMinusAllKeys();
    void EnableAlphabetic();
    void EnableNumeric();
    void EnableSymbols();

protected:
    void Awake() override;

private:
    void ShowLines(bool alphabetic, bool numeric, bool symbols);
    engine::Handle<engine::Canvas> vkCanvas_;
};

} // namespace fw
