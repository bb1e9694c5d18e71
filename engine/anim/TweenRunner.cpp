/*
 * Keeps one process-wide list of shared tween states and moves them on from a pre-update hook that
 * the first Add installs. Step walks the list, spends the frame's time first on the delay and then
 * on elapsed, and passes the progress to Pose, or calls Complete at the end. Ending a tween sets
 * its killed flag; the entry leaves the list when a Step finishes.
 */
#include "engine/anim/TweenRunner.h"

#include "engine/anim/Easing.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<std::shared_ptr<TweenState>>& Active() {
    static std::vector<std::shared_ptr<TweenState>> active;
    return active;
}

ProcessResetRegistration resetTweens{"engine.TweenRunner", [] { Active().clear(); }};

void EnsureHooked() {
    // Hooks outlive process resets; the subscription is never destroyed, so no static
    // destruction order can unhook from a dead loop.
    static Subscription* hook = new Subscription(Loop::AddPreUpdateHook([] { TweenRunner::Step(); }));
    (void)hook;
}

void Pose(TweenState& t, float progress) {
    if (!t.started) {
        t.started = true;
        if (t.begin) t.apply = t.begin();
    }
    if (t.apply) t.apply(Easing::Evaluate(t.ease, progress));
}

} // namespace

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    EnsureHooked();
    Active().push_back(std::move(tween));
}

void TweenRunner::Complete(TweenState& t) {
    if (t.killed) return;
    // Set before the callback runs, so a Complete call from inside onComplete returns at once.
    t.killed = true;
    t.completed = true;
    if (!t.TargetAlive()) return;
    Pose(t, 1.f);
    if (t.onComplete) t.onComplete();
}

void TweenRunner::Step() {
    // A copy: callbacks may start or kill tweens.
    auto tweens = Active();
    for (auto& p : tweens) {
        TweenState& t = *p;
        if (t.killed) continue;
        if (!t.TargetAlive()) {
            t.killed = true;
            continue;
        }
        float dt = t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (t.delayLeft > 0.f) {
            t.delayLeft -= dt;
            if (t.delayLeft > 0.f) continue;
            // With 0.1 left and a dt of 0.25, delayLeft falls to -0.15, so 0.15 counts towards
            // elapsed.
            dt = -t.delayLeft; // the rest of the frame after the delay ran out
            t.delayLeft = 0.f;
        }
        t.elapsed += dt;
        // A duration of 0 gives progress 1 without dividing, so the tween completes on its first
        // step after the delay.
        float progress = t.duration > 0.f ? std::min(t.elapsed / t.duration, 1.f) : 1.f;
        if (progress >= 1.f) {
            Complete(t);
        } else {
            Pose(t, progress);
        }
    }
    // Works on the live list, so tweens that callbacks added stay and first move on the next Step.
    std::erase_if(Active(), [](const std::shared_ptr<TweenState>& t) { return t->killed; });
}

int TweenRunner::activeCount() {
    return static_cast<int>(std::count_if(Active().begin(), Active().end(), [](auto& t) { return !t->killed; }));
}

} // namespace engine
