/*
 * Holds its toggles by handle in registration order, which decides which one wins when a choice is
 * needed. A toggle turning on calls NotifyToggleOn to clear the others, while EnsureValidState
 * repairs the group when it starts or is enabled.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

// Registering twice is harmless: empty handles are dropped and a toggle already listed is not
// added again.
void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Handle<Toggle>& h) { return h.Get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Callbacks may register or unregister toggles, so the loop runs over a copy and checks each
    // handle again.
    auto copy = toggles_;
    for (auto& h : copy) {
        Toggle* t = h.Get();
        if (!t || t == toggle || !t->isOn_) continue;
        // Written directly rather than through Set, which would apply the switch-off rule.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (h && h->isOn()) out.push_back(h.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto& h : toggles_)
        if (h && h->isOn()) return h.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to turn off the last toggle that is
    // on.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& h : copy)
        if (h) {
            if (sendCallback)
                h->SetIsOn(false);
            else
                h->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    // Goes through SetIsOn, so listeners hear of the toggle chosen here.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    // More than one on: keep the first.
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

} // namespace engine
