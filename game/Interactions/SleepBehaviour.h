#pragma once
// Sleep, the care action for the sleep need: the sleep button toggles it. While the pet sleeps
// the need rises by sleepGain every sleepTick seconds and experience flows to the bar every
// 2 x sleepTick seconds; waking restarts the sleep timer's drain.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class SleepTimer;

class SleepBehaviour : public engine::MonoBehaviour {
public:
    static constexpr int payoutParticles = 4;
    static constexpr float payoutInterval = 0.1f;
    static constexpr float expPerParticle = 0.2f;

    // Set when the component starts (each start overwrites it).
    static inline engine::Handle<SleepBehaviour> instance;

    static float sleepValue();
    static void SetSleepValue(float value);

    bool isSleeping = false;
    float sleepGain = 1.0f;
    float sleepTick = 36.0f;
    engine::Handle<SleepTimer> sleepTimer;
    engine::Handle<engine::GameObject> nightLight;
    engine::Handle<engine::Transform> floorPos;
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::GameObject> pet;
    engine::CallbackList<> onTriggerSleepEvent;
    engine::CallbackList<> onFinishSleepEvent;
    int subTutorialStep = 0;

    // The sleep button: wakes a sleeping pet, else puts it to sleep.
    void Trigger();
    // Wakes the pet.
    void Finish();
    void ChangePos();
    void AddSleep();

protected:
    void Start() override;

private:
    engine::Routine SleepGain();
    engine::Routine ExperiencePayout();
};

} // namespace game
