#pragma once
// The paid colour window: offers up to three other unlocked colours for the current axolotl.
#include "engine/scene/MonoBehaviour.h"

#include "game/Skins/BrushSlot.h"

#include <vector>

namespace game {

class ChangeColorWindow : public engine::MonoBehaviour {
public:
    static constexpr int offered = 3;

    std::vector<engine::Handle<BrushSlot>> slots;

    // Bound to a control: opens the window and draws it.
    void Trigger();
    void Draw();
};

} // namespace game
