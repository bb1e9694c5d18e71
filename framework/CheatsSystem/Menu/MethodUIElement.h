#pragma once
// One cheat on the methods page: its name and description in the row's head, which expands the
// row to the parameter editors and the Apply button. At most one row is expanded at a time.
// Apply reads every editor; a value that does not read stops it with a message and keeps what
// was typed, else the cheat is called and the editors are reset.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Template.h"

#include "framework/CheatsSystem/CheatMethodInfo.h"
#include "framework/CheatsSystem/CheatMethodInvoker.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace fw {

class ParameterUIElement;

class MethodUIElement : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description;
    // The row's head: expands and collapses the row.
    engine::Handle<engine::Button> head;
    engine::Handle<engine::Button> Apply;
    engine::Handle<engine::GameObject> ExtraPanel;
    // The parameter editors go here, before its last child (the Apply button's line).
    engine::Handle<engine::RectTransform> MethodsContainer;
    engine::Template parameterTemplate;
    // The row's height collapsed; expanded it grows by the container's height.
    float headHeight = 64.f;

    CheatMethodInfo cheat;
    std::vector<engine::Handle<engine::GameObject>> Parameters;

    static inline engine::Handle<MethodUIElement> LastPressed;

    // Told what an Apply did, and when the row changed height.
    std::function<void(const std::string&)> onResult;
    std::function<void()> onResized;

    void Initialize(const CheatMethodInfo& info);
    void OnSave();
    void OnCancel();
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    bool isOpen() const;
    ParameterUIElement* parameter(std::size_t i) const;

protected:
    void Awake() override;

private:
    void Resize();
};

} // namespace fw
