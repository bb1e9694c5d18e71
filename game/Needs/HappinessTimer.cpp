/*
 * Follows SongOfTime's resume notice from Start on, holding the subscription in a member.
 */
#include "game/Needs/HappinessTimer.h"

#include "game/Time/DateEvents.h"
#include "game/Time/SongOfTime.h"

namespace game {

void HappinessTimer::Start() {
    resume_ = SongOfTime::OnResume().Subscribe([this](engine::DateTime d) { OnResume(d); });
}

void HappinessTimer::OnResume(engine::DateTime returned) {
    const engine::DateTime paused = SongOfTime::pauseDate();
    // A pause date equal to NeverDate gives no span to measure, so it returns before the
    // subtraction.
    if (paused == DateEvents::NeverDate()) return;
    [[maybe_unused]] const double away = (returned - paused).TotalSeconds();
}

} // namespace game
