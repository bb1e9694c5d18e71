#pragma once
// Drains the sleep need while the app runs (1 point a second) and takes a little on each return
// from a pause.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class SleepTimer : public engine::MonoBehaviour {
public:
    static constexpr float drainStep = 0.1f;
    static constexpr float drainSeconds = 0.1f;

    void StartSleepLoop() { RestartTimer(); }
    // Stops the drain (while the pet sleeps); StartSleepLoop starts it again.
    void StopSleepLoop();
    void CheckStatus() { RestartTimer(); }
    void RestartTimer();
    // SLEEP + 5.
    void AddTime();
    // SLEEP = 0.
    void SubstractTime();

protected:
    void Start() override;

private:
    void OnResume(engine::DateTime returned);
    engine::Routine SleepLoop();

    engine::Coroutine loop_;
    engine::Subscription resume_;
};

} // namespace game
