#pragma once
// The shared design of the love, hunger and clean timers. Each keeps one persistent value, the
// start date of its countdown in the timestamp store, and derives its need from the time since
// that date on the tamper-resistant clock (see NeedCurve). Care actions refill by moving the
// date; a refresh loop stores the level every 2 s until the curve ends. No catch-up work: time
// away is counted by the formula alone.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Pet/eAxolotlStat.h"

#include <string>

namespace game {

class NeedTimer : public engine::MonoBehaviour {
public:
    static constexpr float refreshSeconds = 2.0f;

    const std::string& timerName() const { return timerName_; }
    eAxolotlStat stat() const { return stat_; }

    // Raises (or, with negative points, lowers) the need by the points; restarts the loop.
    void AddValue(int points);
    void SetValuePerPercentage(int percent);
    // Start date "never", stat 0.
    void EmptyTime();
    // Stops the running refresh loop and starts a new one.
    void CheckStatus() { RestartTimer(); }
    void RestartTimer();

    // The store-side effect of the operations above, for a timer that may be absent from the
    // scene (then only the date and the stat change; the next loop reads them).
    static void AddValueTo(NeedTimer* timer, const std::string& name, int points);
    static void SetValuePerPercentageTo(NeedTimer* timer, const std::string& name, int percent);
    static void EmptyTimeTo(NeedTimer* timer, const std::string& name, eAxolotlStat stat);

    // Seconds from the named start date to now on the tamper-resistant clock.
    static double SecondsSinceStart(const std::string& name);
    static engine::DateTime TrustedNow();

protected:
    NeedTimer(std::string timerName, eAxolotlStat stat) : timerName_(std::move(timerName)), stat_(stat) {}

    // Subscribes to the resume notice and starts the loop.
    void Start() override;

    // First pass of a loop run that finds the curve still running.
    virtual void OnCurveRunning() {}
    // The curve has ended (after the first tutorial, outside an evolution): the look, and 0.
    virtual void OnCurveEnded() = 0;

private:
    engine::Routine RefreshLoop();

    std::string timerName_;
    eAxolotlStat stat_;
    engine::Coroutine loop_;
    engine::Subscription resume_;
};

} // namespace game
