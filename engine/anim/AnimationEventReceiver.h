#pragma once
// The named handlers of one object that its animator's events call (the engine's animation
// events calling a method on the object). A handler takes nothing, an int, a float, a string or
// the whole event. An owner, when given, is watched: once it is destroyed its handler is skipped.
//   RegisterAnimationEvent(gameObject(), "EndAnimation", [this] { Close(); }, this);
#include "engine/anim/AnimationEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class AnimationEventReceiver final : public Component {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    void Add(std::string functionName, Handler handler, Object* owner = nullptr);
    template <typename F>
    void AddHandler(std::string functionName, F&& fn, Object* owner = nullptr) {
        Add(std::move(functionName), Adapt(std::forward<F>(fn)), owner);
    }
    // Drops every handler registered with this owner.
    void RemoveOwner(const Object* owner);

    // Calls every live handler under the event's name; false when there was none.
    bool Dispatch(const AnimationEvent& event);
    bool HasHandler(std::string_view functionName) const;

    // Wraps a callable of any of the accepted argument forms.
    template <typename F>
    static Handler Adapt(F&& fn) {
        using Fn = std::decay_t<F>;
        if constexpr (std::is_invocable_v<Fn&>) {
            return [f = Fn(std::forward<F>(fn))](const AnimationEvent&) mutable { f(); };
        } else if constexpr (std::is_invocable_v<Fn&, const AnimationEvent&> &&
                             !std::is_invocable_v<Fn&, const std::string&> && !std::is_invocable_v<Fn&, int>) {
            return [f = Fn(std::forward<F>(fn))](const AnimationEvent& e) mutable { f(e); };
        } else if constexpr (std::is_invocable_v<Fn&, const std::string&>) {
            return [f = Fn(std::forward<F>(fn))](const AnimationEvent& e) mutable { f(e.stringParameter); };
        } else {
            static_assert(std::is_invocable_v<Fn&, int>,
                          "an animation event handler takes (), int, float, string or AnimationEvent");
            using Arg = typename ArgOf<decltype(&Fn::operator())>::type;
            if constexpr (std::is_floating_point_v<std::decay_t<Arg>>) {
                return [f = Fn(std::forward<F>(fn))](const AnimationEvent& e) mutable { f(e.floatParameter); };
            } else {
                return [f = Fn(std::forward<F>(fn))](const AnimationEvent& e) mutable { f(e.intParameter); };
            }
        }
    }

private:
    template <typename M>
    struct ArgOf;
    template <typename C, typename R, typename A>
    struct ArgOf<R (C::*)(A) const> {
        using type = A;
    };
    template <typename C, typename R, typename A>
    struct ArgOf<R (C::*)(A)> {
        using type = A;
    };

    struct Entry {
        std::string functionName;
        Handler handler;
        Handle<Object> owner;
        bool owned = false;
    };
    std::vector<Entry> entries_;
};

// Adds (or finds) the object's receiver and registers the handler there.
template <typename F>
void RegisterAnimationEvent(GameObject* gameObject, std::string functionName, F&& fn, Object* owner = nullptr);

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <typename F>
void RegisterAnimationEvent(GameObject* gameObject, std::string functionName, F&& fn, Object* owner) {
    if (!gameObject) return;
    auto* receiver = gameObject->GetComponent<AnimationEventReceiver>();
    if (!receiver) receiver = gameObject->AddComponent<AnimationEventReceiver>();
    receiver->AddHandler(std::move(functionName), std::forward<F>(fn), owner);
}

} // namespace engine
