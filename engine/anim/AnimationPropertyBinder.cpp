#include "engine/anim/AnimationPropertyBinder.h"

#include "engine/anim/AnimationProperty.h"
#include "engine/anim/AnimationWarnings.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <functional>
#include <map>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

struct Binding {
    AnimationPropertyBinder::Setter set;
    AnimationPropertyBinder::Getter get;
};

using Key = std::pair<std::string, std::string>;
using KeyView = std::pair<std::string_view, std::string_view>;

// Orders keys and lets a lookup use views, so finding a binding builds no strings.
struct KeyLess {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.first, k.second}; }
    static KeyView View(const KeyView& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return View(a) < View(b);
    }
};
using BindingMap = std::map<Key, Binding, KeyLess>;

// Targets already warned about lacking a component, by a hash of the message's parts, so a
// frame that animates such a target builds no message again.
std::unordered_set<std::size_t>& MissingWarned() {
    static std::unordered_set<std::size_t> seen;
    return seen;
}
ProcessResetRegistration resetMissing{"engine.AnimationPropertyBinder.missing", [] { MissingWarned().clear(); }};

void BindTransformAxis(BindingMap& map, const char* property, Vector3 (Transform::*read)() const,
                       void (Transform::*write)(Vector3), float Vector3::*axis) {
    map[{AnimationProperty::Transform, property}] =
        Binding{[read, write, axis](GameObject& go, float v) {
                    Vector3 p = (go.transform()->*read)();
                    p.*axis = v;
                    (go.transform()->*write)(p);
                    return true;
                },
                [read, axis](GameObject& go) -> std::optional<float> { return (go.transform()->*read)().*axis; }};
}

// "alpha" and "color.r/g/b/a" of any component with a public `Color color`.
template <typename T>
void BindColour(BindingMap& map, const char* type) {
    auto channel = [&map, type](const char* property, float Color::*field) {
        map[{type, property}] = Binding{[field](GameObject& go, float v) {
                                            T* c = go.GetComponent<T>();
                                            if (c) c->color.*field = v;
                                            return c != nullptr;
                                        },
                                        [field](GameObject& go) -> std::optional<float> {
                                            if (T* c = go.GetComponent<T>()) return c->color.*field;
                                            return std::nullopt;
                                        }};
    };
    channel(AnimationProperty::Alpha, &Color::a);
    channel(AnimationProperty::ColorR, &Color::r);
    channel(AnimationProperty::ColorG, &Color::g);
    channel(AnimationProperty::ColorB, &Color::b);
    channel(AnimationProperty::ColorA, &Color::a);
}

BindingMap& Bindings() {
    static BindingMap map = [] {
        BindingMap m;
        BindTransformAxis(m, AnimationProperty::LocalPositionX, &Transform::localPosition, &Transform::SetLocalPosition,
                          &Vector3::x);
        BindTransformAxis(m, AnimationProperty::LocalPositionY, &Transform::localPosition, &Transform::SetLocalPosition,
                          &Vector3::y);
        BindTransformAxis(m, AnimationProperty::LocalPositionZ, &Transform::localPosition, &Transform::SetLocalPosition,
                          &Vector3::z);
        BindTransformAxis(m, AnimationProperty::LocalScaleX, &Transform::localScale, &Transform::SetLocalScale,
                          &Vector3::x);
        BindTransformAxis(m, AnimationProperty::LocalScaleY, &Transform::localScale, &Transform::SetLocalScale,
                          &Vector3::y);
        BindTransformAxis(m, AnimationProperty::LocalScaleZ, &Transform::localScale, &Transform::SetLocalScale,
                          &Vector3::z);
        BindTransformAxis(m, AnimationProperty::RotationZ, &Transform::localEulerAngles,
                          &Transform::SetLocalEulerAngles, &Vector3::z);
        m[{AnimationProperty::GameObject, AnimationProperty::Active}] =
            Binding{[](GameObject& go, float v) {
                        bool on = v > 0.5f;
                        if (go.activeSelf() != on) go.SetActive(on);
                        return true;
                    },
                    [](GameObject& go) -> std::optional<float> { return go.activeSelf() ? 1.f : 0.f; }};
        BindColour<SpriteRenderer>(m, AnimationProperty::SpriteRenderer);
        BindColour<Graphic>(m, AnimationProperty::Graphic);
        BindColour<Image>(m, AnimationProperty::Image);
        m[{AnimationProperty::CanvasGroup, AnimationProperty::Alpha}] =
            Binding{[](GameObject& go, float v) {
                        auto* g = go.GetComponent<CanvasGroup>();
                        if (g) g->alpha = v;
                        return g != nullptr;
                    },
                    [](GameObject& go) -> std::optional<float> {
                        if (auto* g = go.GetComponent<CanvasGroup>()) return g->alpha;
                        return std::nullopt;
                    }};
        return m;
    }();
    return map;
}

const Binding* Find(std::string_view type, std::string_view property) {
    auto& map = Bindings();
    auto it = map.find(KeyView{type, property});
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

void AnimationPropertyBinder::Register(const std::string& componentType, const std::string& property, Setter set,
                                       Getter get) {
    Bindings()[{componentType, property}] = Binding{std::move(set), std::move(get)};
}

bool AnimationPropertyBinder::Set(GameObject& target, std::string_view componentType, std::string_view property,
                                  float value) {
    const Binding* b = Find(componentType, property);
    if (!b || !b->set) {
        AnimationWarnings::Once("No animation binding for " + std::string(componentType) + "." + std::string(property) +
                                ".");
        return false;
    }
    if (b->set(target, value)) return true;
    const std::size_t h =
        std::hash<std::string_view>()(target.name) * 31u + std::hash<std::string_view>()(componentType);
    if (MissingWarned().insert(h).second)
        AnimationWarnings::Once("'" + target.name + "' has no " + std::string(componentType) + " to animate.");
    return false;
}

std::optional<float> AnimationPropertyBinder::Get(GameObject& target, std::string_view componentType,
                                                  std::string_view property) {
    const Binding* b = Find(componentType, property);
    if (!b || !b->get) return std::nullopt;
    return b->get(target);
}

bool AnimationPropertyBinder::IsBound(std::string_view componentType, std::string_view property) {
    return Find(componentType, property) != nullptr;
}

} // namespace engine
