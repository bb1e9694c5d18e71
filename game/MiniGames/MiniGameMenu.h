#pragma once
// The minigame menu. This file holds the process-wide gate that the care actions and the
// activities close while they run; the menu itself joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class MiniGameMenu : public engine::MonoBehaviour {
public:
    // The menu may open.
    static inline bool canOpen = true;
    // Game time before which the menu does not open again.
    static inline float lastTick = 0.0f;
};

} // namespace game
