#pragma once
// The shower, the care action for the clean need: open with the shower button, hold a finger
// to rain drops on the pet; closes three seconds after the finger lifts.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class CleanTimer;
class ManageDropParticles;
class ShowerheadBehaviour;

class CleanBehaviour : public engine::MonoBehaviour {
public:
    static constexpr int cleanPoints = 17;
    static constexpr int tutorialCleanPoints = 20;

    // Set when the component starts, only if still empty.
    static inline engine::Handle<CleanBehaviour> instance;

    static float cleanValue();
    static void SetCleanValue(float value);

    engine::Handle<ShowerheadBehaviour> showerhead;
    engine::Handle<CleanTimer> cleanTimer;
    engine::Handle<ManageDropParticles> dropManager;
    // The margin below 100 under which a hit counts as a normal refill.
    float cleanGain = 10.0f;
    engine::CallbackList<> onTriggerCleanEvent;
    engine::CallbackList<> onFinishCleanEvent;
    bool isCleaning = false;

    void Trigger();
    // Closes the shower and reopens the minigame gate.
    void Finish();
    void FinishEvents();
    void Clean() { isCleaning = true; }
    void AddClean();

protected:
    void Start() override;
};

} // namespace game
