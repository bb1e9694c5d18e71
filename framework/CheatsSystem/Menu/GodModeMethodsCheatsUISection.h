#pragma once
// The cheat menu's methods page: the cheat classes as buttons; a class opens to one row per
// cheat method (MethodUIElement). The filter field lists the methods whose name, class or
// description holds the text (within the open class, or across all of them).
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include "framework/CheatsSystem/CheatMethodInfo.h"
#include "framework/CheatsSystem/Menu/CheatsUISection.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class RectTransform;
} // namespace engine

namespace fw {

class GodModeMethodsCheatsUISection : public CheatsUISection {
public:
    static constexpr const char* kReturn = "< Return";

    engine::Handle<engine::RectTransform> classContent;
    engine::Handle<engine::RectTransform> methodsContent;
    // A button whose first child carries its label; a row with a MethodUIElement.
    engine::Template classButtonTemplate;
    engine::Template methodRowTemplate;
    engine::Handle<engine::InputField> filterText;
    engine::Handle<engine::Button> filterClear;
    engine::Handle<engine::Button> returnFromClass;

    static inline std::vector<CheatMethodInfo> methods;
    std::vector<std::string> Class;
    int OnClass = -1;

    void AddAllClasses();
    void OnOpenClass(int index);
    void OnReturnButtonClick();
    void OnClearFilter();
    void OnFilterChanged(const std::string& text);
    void OnCancelButtonClick() { AddAllClasses(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ClearRows();
    void AddMethodRow(const CheatMethodInfo& info);
    void SetReturnLabel(const std::string& text, bool interactable);
    void Relayout();
};

} // namespace fw
