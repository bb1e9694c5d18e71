#pragma once
// Resolves a (component type, property) pair to code that reads and writes one float of a
// component on a given object, so tracks and fades can drive components the animation layer does
// not know. Built in: Transform (local position, scale, rotation z), GameObject ("active"),
// "alpha" and "color.r/g/b/a" of SpriteRenderer, Graphic and Image, and CanvasGroup "alpha".
// Other components bind their own, e.g.
//   AnimationPropertyBinder::Bind<Foo>("Foo", "alpha",
//       [](Foo& f, float a) { f.alpha = a; }, [](Foo& f) { return f.alpha; });
// Bindings are code, not state: they survive process resets.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
struct PropertyBinding;
}

class AnimationPropertyBinder {
public:
    // The setter returns false when the object has no such component; the getter gives nullopt.
    using Setter = std::function<bool(GameObject&, float)>;
    using Getter = std::function<std::optional<float>(GameObject&)>;

    // A later registration of the same pair replaces the earlier one.
    static void Register(const std::string& componentType, const std::string& property, Setter set, Getter get = {});

    template <typename T>
    static void Bind(const std::string& componentType, const std::string& property, std::function<void(T&, float)> set,
                     std::function<float(T&)> get = {}) {
        Getter getter;
        if (get) {
            getter = [get](GameObject& go) -> std::optional<float> {
                if (T* c = go.GetComponent<T>()) return get(*c);
                return std::nullopt;
            };
        }
        Register(
            componentType, property,
            [set](GameObject& go, float v) {
                T* c = go.GetComponent<T>();
                if (c) set(*c, v);
                return c != nullptr;
            },
            std::move(getter));
    }

    // False (with one warning per pair or per missing component) when nothing was written.
    static bool Set(GameObject& target, std::string_view componentType, std::string_view property, float value);
    static std::optional<float> Get(GameObject& target, std::string_view componentType, std::string_view property);
    static bool IsBound(std::string_view componentType, std::string_view property);

    // One (component type, property) pair written every frame, as by a track: the binding is
    // looked up once (again after a registration) and the component written to is remembered
    // while it lives on the target, so a frame neither compares strings nor searches components.
    // Set gives the same results and warnings as AnimationPropertyBinder::Set.
    class Slot {
    public:
        bool Set(GameObject& target, std::string_view componentType, std::string_view property, float value);

    private:
        const detail::PropertyBinding* binding_ = nullptr;
        std::uint32_t generation_ = 0; // of the registrations binding_ was looked up in; 0: never
        Handle<Component> component_;
    };
};

} // namespace engine
