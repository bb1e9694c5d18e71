/*
 * Runs one cheat's row: builds an editor for each parameter, expands and folds the row, and calls
 * the cheat with the typed values. A click on the head goes through OnClickOption to OpenOption or
 * CloseOption, and a click on Apply goes to OnSave. Rows share the static LastPressed, through
 * which opening one row closes the one before it. Filling, opening and closing a row end in
 * Resize, which passes the new height on.
 */
#include "framework/CheatsSystem/Menu/MethodUIElement.h"

#include "engine/core/ProcessReset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/Menu/CheatsListLayout.h"
#include "framework/CheatsSystem/Menu/ParameterUIElement.h"

namespace fw {
namespace {

engine::ProcessResetRegistration reset{"MethodUIElement", [] { MethodUIElement::LastPressed = nullptr; }};

} // namespace

void MethodUIElement::Awake() {
    // The listeners hold a handle and test it, so a click does not rest on a bare this pointer.
    const engine::Handle<MethodUIElement> self(this);
    if (auto* b = head.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnClickOption();
        });
    if (auto* b = Apply.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnSave();
        });
}

void MethodUIElement::Initialize(const CheatMethodInfo& info) {
    cheat = info;
    if (auto* label = description.Get()) label->text = info.methodDescription;
    if (auto* label = title.Get()) label->text = info.methodName;
    auto* container = MethodsContainer.Get();
    if (container == nullptr) return;
    for (const auto& p : info.parameters) {
        engine::GameObject* go = engine::Instantiate(parameterTemplate, container);
        if (go == nullptr) continue;
        Parameters.emplace_back(go);
        // Before the container's last child, so the Apply line stays last.
        go->transform()->SetSiblingIndex(container->childCount() - 2);
        if (auto* editor = go->GetComponent<ParameterUIElement>()) editor->Initialize(p);
    }
    // Laid out before Resize, which reads the container's height.
    if (auto* list = container->gameObject()->GetComponent<CheatsListLayout>()) list->Layout();
    Resize();
}

ParameterUIElement* MethodUIElement::parameter(std::size_t i) const {
    // Null for an index out of range, a row object that is gone, or one without the component, so
    // callers must test the result.
    if (i >= Parameters.size() || !Parameters[i]) return nullptr;
    return Parameters[i]->GetComponent<ParameterUIElement>();
}

bool MethodUIElement::isOpen() const { return ExtraPanel && ExtraPanel->activeSelf(); }

void MethodUIElement::OnClickOption() {
    if (LastPressed.Get() != this)
        OpenOption();
    else
        CloseOption();
}

void MethodUIElement::OpenOption() {
    // The old row closes first, because CloseOption clears LastPressed when it names that row;
    // this row is stored only afterwards.
    if (auto* last = LastPressed.Get(); last && last != this) last->CloseOption();
    if (auto* panel = ExtraPanel.Get()) panel->SetActive(true);
    LastPressed = this;
    OnCancel();
    Resize();
}

void MethodUIElement::CloseOption() {
    if (LastPressed.Get() == this) LastPressed = nullptr;
    if (auto* panel = ExtraPanel.Get()) panel->SetActive(false);
    Resize();
}

void MethodUIElement::OnCancel() {
    for (std::size_t i = 0; i < Parameters.size(); ++i)
        if (auto* editor = parameter(i)) editor->ResetValues();
}

void MethodUIElement::OnSave() {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
        auto* editor = parameter(i);
        if (editor == nullptr) return;
        // The parsed value serves only as a check; the cheat receives the text. Nothing is called
        // until every editor has passed.
        if (!editor->GetObjectValue()) {
            const auto& p = cheat.parameters[i];
            if (onResult) onResult(p.name + " is not a valid " + p.type + ": \"" + editor->GetStringValue() + "\"");
            return;
        }
        values.push_back(editor->GetStringValue());
    }
    // A cheat that reports its own result keeps it on the result line.
    bool reported = false;
    auto watch =
        CheatsManager::OnResultNotifyCheatSystem.Subscribe([&reported](const std::string&) { reported = true; });
    const CheatInvokeResult result = CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(cheat, values));
    // Ends the subscription before onResult runs and while the captured local still exists.
    watch.Reset();
    // A failed call gives its message, a silent success gives "Class.Method done", and a success
    // that reported itself adds nothing.
    if (onResult && (!result.invoked || !reported))
        onResult(result.invoked ? cheat.className + "." + cheat.methodName + " done" : result.message);
    OnCancel();
}

void MethodUIElement::Resize() {
    float height = headHeight;
    // With a 64 head and a container 120 high, an open row is 184 and a closed one 64.
    if (isOpen() && MethodsContainer) height += MethodsContainer->sizeDelta.y;
    if (auto* element = gameObject()->GetComponent<engine::LayoutElement>()) element->preferredHeight = height;
    if (onResized) onResized();
}

} // namespace fw
