#pragma once
// The button that opens the daily-reward window. Its gate is process-wide: the party, the
// treasure hunt and the bubble minigame close it while they run, so the window cannot open on
// top of them.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class Pearltle : public engine::MonoBehaviour {
public:
    // True at the start of the process.
    static bool canOpen;

    engine::Handle<engine::GameObject> dailyReward;

    // Bound to the daily-reward button: opens the window only while the gate is open.
    void OpenPearltle();
};

} // namespace game
