/*
 * Drains the love value held by LoveBehaviour in small steps, and charges time away in OnResume,
 * which Start also calls once before the loop begins. Restarting stops the old loop first, so a
 * timer has one drain at a time.
 */
#include "game/Needs/Timer.h"

#include "engine/platform/Platform.h"

#include "game/Interactions/LoveBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Time/DateEvents.h"
#include "game/Time/SongOfTime.h"

namespace game {
namespace {
void Face(ePetState state) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->UpdateFace(state, true);
}
} // namespace

void Timer::Start() {
    resume_ = SongOfTime::OnResume().Subscribe([this](engine::DateTime d) { OnResume(d); });
    OnResume(engine::platform::Platform::deviceClock()->Now());
    RestartTimer();
}

void Timer::OnResume(engine::DateTime returned) {
    const engine::DateTime paused = SongOfTime::pauseDate();
    if (paused == DateEvents::NeverDate()) return;
    // One point a second: 40 s away takes 40 points. A device clock set back gives a negative
    // span, which the check below ignores instead of adding points.
    const double away = (returned - paused).TotalSeconds();
    if (away > 0.0) LoveBehaviour::SetLoveValue(LoveBehaviour::loveValue() - static_cast<float>(away));
}

void Timer::RestartTimer() {
    StopCoroutine(loop_);
    loop_ = {};
    if (gameObject()->activeInHierarchy()) loop_ = StartCoroutine(FunLoop());
}

void Timer::AddTime() { LoveBehaviour::SetLoveValue(LoveBehaviour::loveValue() + 5.0f); }

void Timer::EmptyTime() { LoveBehaviour::SetLoveValue(0.0f); }

// Ends at 0 with the sad face; a value raised later drains again only after RestartTimer.
engine::Routine Timer::FunLoop() {
    while (LoveBehaviour::loveValue() > 0.0f) {
        LoveBehaviour::SetLoveValue(LoveBehaviour::loveValue() - drainStep);
        Face(ePetState::happy);
        co_await engine::WaitForSeconds(drainSeconds);
    }
    Face(ePetState::sad);
}

} // namespace game
