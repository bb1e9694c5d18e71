/*
 * Derives a need's level from a stored start date, so raising or lowering the need means moving
 * that date and restarting the loop. The static operations write the store first and then restart
 * the timer they are given, if any; the member versions pass themselves. The loop reads the date
 * again on each pass, stores the level and waits, then hands over to OnCurveEnded once the curve
 * is past its end.
 */
#include "game/Needs/NeedTimer.h"

#include "engine/platform/Platform.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Needs/NeedCurve.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Time/DateEvents.h"
#include "game/Time/SongOfTime.h"
#include "game/Tutorial/TutorialManager.h"

#include <cmath>

namespace game {

engine::DateTime NeedTimer::TrustedNow() { return engine::platform::Platform::trustedClock()->Now(); }

double NeedTimer::SecondsSinceStart(const std::string& name) {
    return (TrustedNow() - DateEvents::GetDate(name)).TotalSeconds();
}

void NeedTimer::AddValueTo(NeedTimer* timer, const std::string& name, int points) {
    // Example: a start 1950 s ago is level 50, a deficit of 1650 s. Adding 5 points takes off 165
    // s, so the offset is 300 + 1485 = 1785 s and the level becomes 55.
    const std::int64_t offset = NeedCurve::RefillStartOffset(SecondsSinceStart(name), points);
    const engine::DateTime now = TrustedNow();
    DateEvents::UpdateDatePair(name, offset == 0 ? now : now.AddSeconds(-static_cast<double>(offset)));
    if (timer) timer->RestartTimer();
}

void NeedTimer::SetValuePerPercentageTo(NeedTimer* timer, const std::string& name, int percent) {
    const double offset = NeedCurve::PercentageStartOffset(percent);
    const engine::DateTime now = TrustedNow();
    DateEvents::UpdateDatePair(name, offset == 0.0 ? now : now.AddSeconds(-offset));
    if (timer) timer->RestartTimer();
}

void NeedTimer::EmptyTimeTo(NeedTimer* timer, const std::string& name, eAxolotlStat stat) {
    DateEvents::UpdateDatePair(name, DateEvents::NeverDate());
    AxolotlStats::SetStat(stat, 0.0f);
    if (timer) timer->RestartTimer();
}

void NeedTimer::AddValue(int points) { AddValueTo(this, timerName_, points); }

void NeedTimer::SetValuePerPercentage(int percent) { SetValuePerPercentageTo(this, timerName_, percent); }

void NeedTimer::EmptyTime() { EmptyTimeTo(this, timerName_, stat_); }

void NeedTimer::RestartTimer() {
    // Two loops of one timer never run at once.
    StopCoroutine(loop_);
    loop_ = {};
    // An inactive timer keeps only its date; its loop starts when it starts.
    if (gameObject()->activeInHierarchy()) loop_ = StartCoroutine(RefreshLoop());
}

void NeedTimer::Start() {
    // The return date is ignored: the formula alone counts the time away.
    resume_ = SongOfTime::OnResume().Subscribe([this](engine::DateTime) { RestartTimer(); });
    RestartTimer();
}

engine::Routine NeedTimer::RefreshLoop() {
    bool first = true;
    // A start date in the future gives a negative t, which stays in the loop at level 100.
    for (double t = SecondsSinceStart(timerName_); t <= NeedCurve::totalTimeWithCooldown;
         t = SecondsSinceStart(timerName_)) {
        if (first) {
            OnCurveRunning();
            first = false;
        }
        AxolotlStats::SetStat(stat_, NeedCurve::LevelAt(t));
        co_await engine::WaitForSeconds(refreshSeconds);
    }
    // Puts a frame between the end of the curve and its effects, also when the first check already
    // finds it over.
    co_await engine::NextFrame();
    // Read after the wait, so the check sees the state of that frame. The routine finishes here
    // either way; only RestartTimer looks at the need again.
    auto* growth = ExperienceBehaviour::instance.Get();
    const bool evolving = growth && growth->isEvolving;
    // During the first tutorial or an evolution the stat keeps its last stored value.
    if (TutorialManager::IsFirstTutorialDone() && !evolving) OnCurveEnded();
}

} // namespace game
