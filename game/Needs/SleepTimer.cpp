/*
 * Lowers the stored sleep stat in small steps from a coroutine, with the happy face while it
 * drains and the sad one at 0. The stat itself is the only record, with no start date behind it,
 * so time away is charged separately in OnResume.
 */
#include "game/Needs/SleepTimer.h"

#include "engine/platform/Platform.h"

#include "game/Pet/AxolotlStats.h"
#include "game/Pet/SpriteController.h"
#include "game/Time/DateEvents.h"
#include "game/Time/SongOfTime.h"

namespace game {
namespace {
void Face(ePetState state) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->UpdateFace(state, true);
}
} // namespace

void SleepTimer::Start() {
    resume_ = SongOfTime::OnResume().Subscribe([this](engine::DateTime d) { OnResume(d); });
    // A launch counts as a return too, so the loss is taken before the first drain step.
    OnResume(engine::platform::Platform::deviceClock()->Now());
    RestartTimer();
}

void SleepTimer::OnResume(engine::DateTime returned) {
    const engine::DateTime paused = SongOfTime::pauseDate();
    if (paused == DateEvents::NeverDate() || !(returned > paused)) return;
    // The loss is flat: a short and a long pause cost the same.
    const float loss = AxolotlStats::statLoss[static_cast<std::size_t>(eAxolotlStat::SLEEP)];
    AxolotlStats::SetStat(eAxolotlStat::SLEEP, AxolotlStats::GetStat(eAxolotlStat::SLEEP) - loss);
}

void SleepTimer::RestartTimer() {
    StopCoroutine(loop_);
    loop_ = {};
    if (gameObject()->activeInHierarchy()) loop_ = StartCoroutine(SleepLoop());
}

void SleepTimer::StopSleepLoop() {
    StopCoroutine(loop_);
    loop_ = {};
}

void SleepTimer::AddTime() {
    AxolotlStats::SetStat(eAxolotlStat::SLEEP, AxolotlStats::GetStat(eAxolotlStat::SLEEP) + 5.0f);
}

void SleepTimer::SubstractTime() { AxolotlStats::SetStat(eAxolotlStat::SLEEP, 0.0f); }

// The stat is read again on each pass, so AddTime or SubstractTime takes effect at the next step.
// Once the loop has ended, added sleep does not drain until RestartTimer runs.
engine::Routine SleepTimer::SleepLoop() {
    while (AxolotlStats::GetStat(eAxolotlStat::SLEEP) > 0.0f) {
        AxolotlStats::SetStat(eAxolotlStat::SLEEP, AxolotlStats::GetStat(eAxolotlStat::SLEEP) - drainStep);
        Face(ePetState::happy);
        co_await engine::WaitForSeconds(drainSeconds);
    }
    Face(ePetState::sad);
}

} // namespace game
