#pragma once
// Tweens: move, scale, rotate or fade a target, or drive any float, over game seconds with an
// ease, then call back. They start playing on the next frame; the start values are read when the
// delay has run out. A tween stops, without its callback, once its target (or the object it is
// linked to) is destroyed. The returned handle is optional: the runner keeps the tween alive.
//   Tween::MoveLocal(panel, {0, 0, 0}, 0.3f, Ease::OutBack).SetDelay(0.1f).OnComplete([this] { Ready(); });
#include "engine/anim/Ease.h"
#include "engine/anim/TweenState.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Object;
class Transform;

class Tween {
public:
    Tween() = default;

    // World position.
    static Tween Move(Transform* target, Vector3 to, float seconds, Ease ease = Ease::OutQuad);
    static Tween MoveLocal(Transform* target, Vector3 to, float seconds, Ease ease = Ease::OutQuad);
    // Local scale.
    static Tween Scale(Transform* target, Vector3 to, float seconds, Ease ease = Ease::OutQuad);
    static Tween Scale(Transform* target, float to, float seconds, Ease ease = Ease::OutQuad);
    // World rotation about z, the short way round.
    static Tween Rotate(Transform* target, Vector3 toEuler, float seconds, Ease ease = Ease::OutQuad);
    // The "alpha" property bound for componentType ("CanvasGroup", "Image", "SpriteRenderer" ...).
    static Tween Fade(GameObject* target, const std::string& componentType, float to, float seconds,
                      Ease ease = Ease::OutQuad);
    // Calls setter with values from `from` to `to`; link it to an object the setter touches.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> setter,
                       Ease ease = Ease::OutQuad);

    Tween& OnComplete(std::function<void()> fn);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // True: real time, going on while timeScale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // Dies with this object too.
    Tween& SetLink(Object* owner);

    // Stops it; complete = true first jumps to the end and calls the completion callback.
    void Kill(bool complete = false);
    bool IsActive() const { return state_ && !state_->killed; }
    bool IsComplete() const { return state_ && state_->completed; }

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
    static Tween Start(float seconds, Ease ease, std::function<bool()> alive,
                       std::function<std::function<void(float)>()> begin);

    std::shared_ptr<TweenState> state_;
};

} // namespace engine
