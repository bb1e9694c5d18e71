#pragma once
// A value driven by a curve over game time, one fixed step at a time, run as a routine on a host
// component. Not a component itself: a field of whatever it animates.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class CurveTweener {
public:
    using TweenEvent = engine::Event<float>;

    // A small bump by default; scenes set their own.
    engine::AnimationCurve mCurve{{{0.0f, 0.0f}, {0.1f, 0.2f}, {0.2f, 0.0f}}};
    TweenEvent UpdateVector;

    // Stops this tweener's running pass on the host and starts a new one.
    void Play(engine::MonoBehaviour* host);
    bool running() const { return running_.isRunning(); }

private:
    engine::Routine Run();

    engine::Handle<engine::MonoBehaviour> host_;
    engine::Coroutine running_;
};

} // namespace game
