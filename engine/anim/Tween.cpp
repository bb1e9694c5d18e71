/*
 * Turns each request into a shared TweenState, registers it with TweenRunner and returns a handle
 * to that same state, so later setter calls reach the registered tween. Motion is held as two
 * nested closures: begin reads the start value and returns an apply function, which writes the
 * value for a given k. Scene targets are captured as a Handle, which the alive closure tests,
 * rather than as a raw pointer.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/AnimationProperty.h"
#include "engine/anim/AnimationPropertyBinder.h"
#include "engine/anim/TweenRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {
namespace {

// k is not clamped: an eased value of 1.1, as OutBack can give, lands a tenth of the way past b.
Vector3 LerpVector(Vector3 a, Vector3 b, float k) {
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
}

// The signed smallest step from one angle to another, in degrees.
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference, so both sides need folding: 350 to 10 gives -340,
    // then +20; 10 to 350 gives 340, then -20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

using Apply = std::function<void(float)>;

} // namespace

Tween Tween::Start(float seconds, Ease ease, std::function<bool()> alive, std::function<Apply()> begin) {
    auto s = std::make_shared<TweenState>();
    s->duration = seconds;
    s->ease = ease;
    s->targetAlive = std::move(alive);
    s->begin = std::move(begin);
    TweenRunner::Add(s);
    return Tween(s);
}

Tween Tween::Move(Transform* target, Vector3 to, float seconds, Ease ease) {
    Handle<Transform> h(target);
    return Start(
        seconds, ease, [h] { return static_cast<bool>(h); },
        [h, to]() -> Apply {
            // Read inside begin, not when Move is called, so movement during the delay counts
            // towards the starting point.
            Vector3 from = h->position();
            return [h, from, to](float k) { h->SetPosition(LerpVector(from, to, k)); };
        });
}

Tween Tween::MoveLocal(Transform* target, Vector3 to, float seconds, Ease ease) {
    Handle<Transform> h(target);
    return Start(
        seconds, ease, [h] { return static_cast<bool>(h); },
        [h, to]() -> Apply {
            Vector3 from = h->localPosition();
            return [h, from, to](float k) { h->SetLocalPosition(LerpVector(from, to, k)); };
        });
}

Tween Tween::Scale(Transform* target, Vector3 to, float seconds, Ease ease) {
    Handle<Transform> h(target);
    return Start(
        seconds, ease, [h] { return static_cast<bool>(h); },
        [h, to]() -> Apply {
            Vector3 from = h->localScale();
            return [h, from, to](float k) { h->SetLocalScale(LerpVector(from, to, k)); };
        });
}

Tween Tween::Scale(Transform* target, float to, float seconds, Ease ease) {
    return Scale(target, Vector3{to, to, to}, seconds, ease);
}

Tween Tween::Rotate(Transform* target, Vector3 toEuler, float seconds, Ease ease) {
    Handle<Transform> h(target);
    return Start(
        seconds, ease, [h] { return static_cast<bool>(h); },
        [h, toEuler]() -> Apply {
            float from = h->eulerAngles().z;
            float delta = DeltaAngle(from, toEuler.z);
            // Only z is tweened; x and y are written as 0. The end is from + delta, so going from
            // 350 to 10 finishes at 370, the same angle.
            return [h, from, delta](float k) { h->SetEulerAngles({0.f, 0.f, from + delta * k}); };
        });
}

Tween Tween::Fade(GameObject* target, const std::string& componentType, float to, float seconds, Ease ease) {
    Handle<GameObject> h(target);
    return Start(
        seconds, ease, [h] { return static_cast<bool>(h); },
        [h, componentType, to]() -> Apply {
            // If the property yields no value, from equals to and every step writes the target
            // alpha.
            float from = AnimationPropertyBinder::Get(*h, componentType, AnimationProperty::Alpha).value_or(to);
            return [h, componentType, from, to](float k) {
                AnimationPropertyBinder::Set(*h, componentType, AnimationProperty::Alpha, from + (to - from) * k);
            };
        });
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> setter, Ease ease) {
    // There is no target to test, so the alive function is left empty; SetLink is how a caller
    // ties the tween to an object's life.
    return Start(seconds, ease, {}, [from, to, setter = std::move(setter)]() -> Apply {
        return [from, to, setter](float k) {
            if (setter) setter(from + (to - from) * k);
        };
    });
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (state_) state_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has started. A second call before that replaces the delay instead of
    // adding to it, and both fields are set so the countdown matches.
    if (state_ && !state_->started) {
        state_->delay = seconds;
        state_->delayLeft = seconds;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (state_) state_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetLink(Object* owner) {
    if (state_) {
        state_->link = owner;
        // Passing null clears the flag, which undoes an earlier link.
        state_->linked = owner != nullptr;
    }
    return *this;
}

void Tween::Kill(bool complete) {
    // A default-made handle has no state, and a tween already killed stays as it is, so Kill(true)
    // after Kill() does not complete it.
    if (!state_ || state_->killed) return;
    if (complete) {
        TweenRunner::Complete(*state_);
    } else {
        // Only marks the shared state, so every copy of the handle then reports inactive; the
        // completion callback is not called here.
        state_->killed = true;
    }
}

} // namespace engine
