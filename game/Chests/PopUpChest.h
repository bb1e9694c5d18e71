#pragma once
// A small popup with three buttons, each acting on the first slot in one state: open a ready
// chest, speed a brewing one up, buy a locked slot.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

#include "game/Chests/eChestSlotState.h"

#include <vector>

namespace game {

class ChestSlot;

class PopUpChest : public engine::MonoBehaviour {
public:
    std::vector<engine::Handle<ChestSlot>> slots;
    engine::Handle<engine::Button> OpenButton, TriggerButton, UnlockButton;

    void TryOpenSlot() { TapFirst(eChestSlotState::Ready); }
    void TryTriggerSlot() { TapFirst(eChestSlotState::Brewing); }
    void TryUnlockSlot() { TapFirst(eChestSlotState::Locked); }
    void Disable() { gameObject()->SetActive(false); }

protected:
    void OnEnable() override;

private:
    bool Any(eChestSlotState state) const;
    void TapFirst(eChestSlotState state);
};

} // namespace game
