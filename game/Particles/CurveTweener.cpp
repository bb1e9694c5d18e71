/*
 * Feeds curve values to UpdateVector until the last key's time is reached. Play replaces a pass
 * still running, on whichever host it was started.
 */
#include "game/Particles/CurveTweener.h"

#include "engine/core/Time.h"

namespace game {

void CurveTweener::Play(engine::MonoBehaviour* host) {
    if (!host) return;
    if (auto* old = host_.Get(); old && running_.isRunning()) old->StopCoroutine(running_);
    host_ = host;
    running_ = host->StartCoroutine(Run());
}

engine::Routine CurveTweener::Run() {
    const float start = engine::Time::timeSinceLevelLoad();
    const auto& keys = mCurve.keys();
    const float end = keys.empty() ? 0.0f : keys.back().time;
    while (true) {
        const float e = engine::Time::timeSinceLevelLoad() - start;
        if (e < end) {
            UpdateVector.Invoke(mCurve.Evaluate(e));
            co_await engine::WaitForFixedUpdate();
        } else {
            // The end value is sent exactly, since a step rarely falls on it; an empty curve ends
            // here on its first step.
            UpdateVector.Invoke(mCurve.Evaluate(end));
            co_return;
        }
    }
}

} // namespace game
