/*
 * Builds the methods page from one flat list of cheat methods. Awake fetches the list and derives
 * the class names; after that the same content object shows either class buttons, the methods of
 * one class, or filter matches. OnClass holds which: -1 for the class list, otherwise an index
 * into Class. Each change of view destroys the rows, creates new ones from the templates and marks
 * the list layout dirty.
 */
#include "framework/CheatsSystem/Menu/GodModeMethodsCheatsUISection.h"

#include "engine/core/ProcessReset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "framework/CheatsSystem/CheatMethodInvoker.h"
#include "framework/CheatsSystem/Menu/CheatsListLayout.h"
#include "framework/CheatsSystem/Menu/MethodUIElement.h"

#include <algorithm>
#include <cctype>

namespace fw {
namespace {

// The method list is static and outlives any single page, so its clearing is registered here and
// not left to a page's destruction.
engine::ProcessResetRegistration reset{"GodModeMethodsCheatsUISection",
                                       [] { GodModeMethodsCheatsUISection::methods.clear(); }};

std::string Lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Only the haystack is lowered here; the caller must pass a needle that is lowered already.
// "SetGold" holds "gold", but a needle of "Gold" would never match.
bool Holds(const std::string& haystack, const std::string& lowerNeedle) {
    return Lower(haystack).find(lowerNeedle) != std::string::npos;
}

void SetButtonLabel(engine::Button* button, const std::string& text) {
    if (button == nullptr || button->transform()->childCount() == 0) return;
    if (auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()) label->text = text;
}

} // namespace

void GodModeMethodsCheatsUISection::Awake() {
    // The base Awake subscribes the page to the manager's result notice; without this call those
    // results would not pass through this page.
    CheatsUISection::Awake();
    const engine::Handle<GodModeMethodsCheatsUISection> self(this);
    if (auto* field = filterText.Get())
        field->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnFilterChanged(text);
        });
    if (auto* clear = filterClear.Get()) {
        clear->onClick.AddListener([self] {
            if (self) self->OnClearFilter();
        });
        clear->gameObject()->SetActive(false);
    }
    if (auto* back = returnFromClass.Get())
        back->onClick.AddListener([self] {
            if (self) self->OnReturnButtonClick();
        });
    methods = CheatMethodInvoker::GetAllCheatMethods();
    Class.clear();
    // Names are kept once each, in the order first met. Methods of classes A, B, A give Class =
    // {A, B}. The class buttons and OnClass refer to these positions.
    for (const auto& m : methods)
        if (std::find(Class.begin(), Class.end(), m.className) == Class.end()) Class.push_back(m.className);
}

void GodModeMethodsCheatsUISection::OnEnable() {
    SetReturnLabel(kReturn, false);
    AddAllClasses();
}

void GodModeMethodsCheatsUISection::SetReturnLabel(const std::string& text, bool interactable) {
    if (auto* back = returnFromClass.Get()) {
        SetButtonLabel(back, text);
        back->SetInteractable(interactable);
    }
}

void GodModeMethodsCheatsUISection::ClearRows() {
    auto* content = methodsContent.Get();
    if (content == nullptr) return;
    // The rows are still children until the frame ends. CheatsListLayout passes over rows awaiting
    // destruction, so new rows can be added straight away.
    for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->gameObject());
    // A new list starts at its top.
    content->anchoredPosition = {content->anchoredPosition.x, 0.f};
}

// Only marks the list; the rows move at its next LateUpdate, so several changes in one frame cost
// one layout.
void GodModeMethodsCheatsUISection::Relayout() {
    if (auto* content = methodsContent.Get())
        if (auto* list = content->gameObject()->GetComponent<CheatsListLayout>()) list->MarkDirty();
}

void GodModeMethodsCheatsUISection::AddAllClasses() {
    OnClass = -1;
    ClearRows();
    auto* content = methodsContent.Get();
    if (content == nullptr) return;
    const engine::Handle<GodModeMethodsCheatsUISection> self(this);
    for (int i = 0; i < static_cast<int>(Class.size()); ++i) {
        engine::GameObject* go = engine::Instantiate(classButtonTemplate, content);
        if (go == nullptr) continue;
        go->name = Class[static_cast<std::size_t>(i)];
        auto* button = go->GetComponent<engine::Button>();
        SetButtonLabel(button, Class[static_cast<std::size_t>(i)]);
        // The listener keeps its own copy of i, the position in Class that OnOpenClass expects.
        if (button)
            button->onClick.AddListener([self, i] {
                if (self) self->OnOpenClass(i);
            });
    }
    Relayout();
}

void GodModeMethodsCheatsUISection::AddMethodRow(const CheatMethodInfo& info) {
    engine::GameObject* go = engine::Instantiate(methodRowTemplate, methodsContent.Get());
    if (go == nullptr) return;
    go->name = info.className + "." + info.methodName;
    auto* row = go->GetComponent<MethodUIElement>();
    if (row == nullptr) return;
    const engine::Handle<GodModeMethodsCheatsUISection> self(this);
    // Both callbacks are set before Initialize, so they are already in place while the row is
    // being set up. A resized row needs onResized to have the rows below it moved.
    row->onResult = [self](const std::string& text) {
        if (self) self->NotifyResult(text);
    };
    row->onResized = [self] {
        if (self) self->Relayout();
    };
    row->Initialize(info);
}

void GodModeMethodsCheatsUISection::OnOpenClass(int index) {
    if (index < 0 || index >= static_cast<int>(Class.size())) return;
    OnClass = index;
    const std::string& name = Class[static_cast<std::size_t>(index)];
    SetReturnLabel("< Return from \"" + name + "\"", true);
    ClearRows();
    for (const auto& m : methods)
        if (m.className == name) AddMethodRow(m);
    Relayout();
}

void GodModeMethodsCheatsUISection::OnReturnButtonClick() {
    // OnClass must be -1 before the filter is emptied: that change can reach OnFilterChanged,
    // which would reopen the class if the old index were still set.
    OnClass = -1;
    SetReturnLabel(kReturn, false);
    AddAllClasses();
    OnClearFilter();
}

void GodModeMethodsCheatsUISection::OnClearFilter() {
    if (auto* field = filterText.Get()) field->SetText("");
    if (auto* clear = filterClear.Get()) clear->gameObject()->SetActive(false);
}

void GodModeMethodsCheatsUISection::OnFilterChanged(const std::string& text) {
    if (text.empty()) {
        // With no text left, the view under the filter comes back: the class list, or the class
        // that was open.
        if (OnClass < 0) {
            AddAllClasses();
            if (auto* clear = filterClear.Get()) clear->gameObject()->SetActive(false);
        } else {
            OnOpenClass(OnClass);
        }
        return;
    }
    if (auto* clear = filterClear.Get()) clear->gameObject()->SetActive(true);
    // Lowered once here for all the comparisons below.
    const std::string needle = Lower(text);
    const std::string* within = OnClass >= 0 ? &Class[static_cast<std::size_t>(OnClass)] : nullptr;
    ClearRows();
    for (const auto& m : methods) {
        // Inside an open class the class name is still compared, so typing "play" while "Player"
        // is open lists all of its methods.
        if (within && m.className != *within) continue;
        if (Holds(m.methodName, needle) || Holds(m.className, needle) || Holds(m.methodDescription, needle))
            AddMethodRow(m);
    }
    Relayout();
}

} // namespace fw
