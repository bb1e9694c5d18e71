#pragma once
// Testers' keys for the needs (A love +5, D hunger +5, F sleep +5, G empties love, hunger and
// clean). Live only when the app runs with --debug-keys.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class HungerTimer;
class LoveTimer;
class SleepTimer;

class RestartTimers : public engine::MonoBehaviour {
public:
    engine::Handle<LoveTimer> loveTimer;
    engine::Handle<HungerTimer> hungerTimer;
    engine::Handle<SleepTimer> sleepTimer;

protected:
    void Update() override;
};

} // namespace game
