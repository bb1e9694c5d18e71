#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false, exactly one once any is.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public MonoBehaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the others off (they notify when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: turns the first toggle on when none is.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Handle<Toggle>> toggles_;
};

} // namespace engine
