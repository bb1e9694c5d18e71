#pragma once
// The minigame menu. This file holds the process-wide gate that care actions, the evolution and
// the activities close while they run; the menu joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class MiniGameMenu : public engine::MonoBehaviour {
public:
    // The menu may open only while true.
    static inline bool canOpen = true;
    // Game time before which the menu stays shut after a gate reopens.
    static inline float lastTick = 0.0f;

    // Closes the gate.
    static void Close() { canOpen = false; }
    // Opens the gate, holding the menu shut for one more second of game time.
    static void Reopen();
};

} // namespace game
