/*
 * Clicks and setters meet in Set, which checks the group's rule, stores the value, has the group
 * turn the others off, and then updates the graphic and notifies. A toggle is registered with its
 * group only while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (group_) group_->UnregisterToggle(this);
    group_ = group;
    // An inactive toggle is not registered here; OnEnable does it later.
    if (group && isActiveAndEnabled()) group->RegisterToggle(this);
    if (group && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (group_) group_->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (group_) group_->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // A group that forbids switching off keeps its one toggle on.
    if (!value && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : group_->ActiveToggles())
            if (t != this) othersOn = true;
        // A refused switch-off changes nothing and notifies nobody.
        if (!othersOn) return;
    }
    // Stored before the group is told, so callbacks of the toggles being turned off already see
    // this one on. Their callbacks run before this toggle's own.
    isOn_ = value;
    if (value && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1.f : 0.f, 0.f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

} // namespace engine
