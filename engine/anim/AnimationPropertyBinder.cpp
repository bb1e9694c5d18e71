/*
 * Keeps one map from (component type, property) to the code that reads and writes that float,
 * filled with the built-in pairs on first use and extended by Register. The static Set and Get
 * search the map on every call. A Slot keeps the binding and the component it found, and relies on
 * a shared generation counter, raised by each registration, to know when to search again. Failed
 * writes return false through the two warning helpers.
 */
#include "engine/anim/AnimationPropertyBinder.h"

#include "engine/anim/AnimationProperty.h"
#include "engine/anim/AnimationWarnings.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace engine {

namespace detail {

// The built-in bindings also say how to find their component and write to it without a
// std::function, so a Slot can remember the component and write directly.
struct PropertyBinding {
    AnimationPropertyBinder::Setter set;
    AnimationPropertyBinder::Getter get;
    Component* (*find)(GameObject&) = nullptr; // null: only `set` writes
    void (*write)(Component&, float, const PropertyBinding&) = nullptr;
    // read3, write3 and axis are filled for Transform bindings and channel for colour bindings;
    // each is read only by the write function set beside it.
    Vector3 (Transform::*read3)() const = nullptr;
    void (Transform::*write3)(Vector3) = nullptr;
    float Vector3::*axis = nullptr;
    float Color::*channel = nullptr;
};

} // namespace detail

namespace {

using Binding = detail::PropertyBinding;

using Key = std::pair<std::string, std::string>;
using KeyView = std::pair<std::string_view, std::string_view>;

// Orders keys and lets a lookup use views, so finding a binding builds no strings.
struct KeyLess {
    using is_transparent = void;
    // Both forms become a pair of views, so stored keys and lookups are ordered by the same
    // comparison: type first, then property.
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

// Bumped by every registration, so slots look their binding up again.
std::uint32_t& Generation() {
    // Starts at 1 while a new Slot holds 0, so a slot's first Set always looks its binding up.
    static std::uint32_t generation = 1;
    return generation;
}

// Fills both write paths for one axis: find and write for slots, set and get for the static calls.
// They must stay equivalent, as Slot promises the same results as the static Set.
void BindTransformAxis(BindingMap& map, const char* property, Vector3 (Transform::*read)() const,
                       void (Transform::*write)(Vector3), float Vector3::*axis) {
    Binding b;
    b.read3 = read;
    b.write3 = write;
    b.axis = axis;
    b.find = [](GameObject& go) -> Component* { return go.transform(); };
    // A plain function pointer cannot capture, so the accessors and the axis come in through self.
    // The cast relies on c having come from this binding's own find.
    b.write = [](Component& c, float v, const Binding& self) {
        auto& t = static_cast<Transform&>(c);
        // The whole vector is read and written back to keep the other axes: writing 5 to x of (1,
        // 2, 3) gives (5, 2, 3).
        Vector3 p = (t.*self.read3)();
        p.*self.axis = v;
        (t.*self.write3)(p);
    };
    b.set = [read, write, axis](GameObject& go, float v) {
        Vector3 p = (go.transform()->*read)();
        p.*axis = v;
        (go.transform()->*write)(p);
        return true;
    };
    b.get = [read, axis](GameObject& go) -> std::optional<float> { return (go.transform()->*read)().*axis; };
    map[{AnimationProperty::Transform, property}] = std::move(b);
}

// "alpha" and "color.r/g/b/a" of any component with a public `Color color`.
template <typename T>
void BindColour(BindingMap& map, const char* type) {
    // The map is captured by reference, which is enough because this helper is only called before
    // BindColour returns.
    auto channel = [&map, type](const char* property, float Color::*field) {
        Binding b;
        b.channel = field;
        b.find = [](GameObject& go) -> Component* { return go.GetComponent<T>(); };
        b.write = [](Component& c, float v, const Binding& self) { static_cast<T&>(c).color.*self.channel = v; };
        b.set = [field](GameObject& go, float v) {
            T* c = go.GetComponent<T>();
            if (c) c->color.*field = v;
            return c != nullptr;
        };
        b.get = [field](GameObject& go) -> std::optional<float> {
            if (T* c = go.GetComponent<T>()) return c->color.*field;
            return std::nullopt;
        };
        map[{type, property}] = std::move(b);
    };
    // "alpha" and "color.a" are two names for the same field, so if both are animated the later
    // write wins.
    channel(AnimationProperty::Alpha, &Color::a);
    channel(AnimationProperty::ColorR, &Color::r);
    channel(AnimationProperty::ColorG, &Color::g);
    channel(AnimationProperty::ColorB, &Color::b);
    channel(AnimationProperty::ColorA, &Color::a);
}

BindingMap& Bindings() {
    // Built on first use, so a registration made during static initialization already finds the
    // built-in pairs and can replace them.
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
        Binding active;
        active.set = [](GameObject& go, float v) {
            // Exactly 0.5 counts as inactive; 0.51 is active.
            bool on = v > 0.5f;
            // SetActive is called only on a change, so a track holding the same value does not
            // call it every frame.
            if (go.activeSelf() != on) go.SetActive(on);
            return true;
        };
        active.get = [](GameObject& go) -> std::optional<float> { return go.activeSelf() ? 1.f : 0.f; };
        m[{AnimationProperty::GameObject, AnimationProperty::Active}] = std::move(active);
        BindColour<SpriteRenderer>(m, AnimationProperty::SpriteRenderer);
        BindColour<Graphic>(m, AnimationProperty::Graphic);
        BindColour<Image>(m, AnimationProperty::Image);
        // The component has a single float to write, so write needs nothing from its binding.
        Binding group;
        group.find = [](GameObject& go) -> Component* { return go.GetComponent<CanvasGroup>(); };
        group.write = [](Component& c, float v, const Binding&) { static_cast<CanvasGroup&>(c).alpha = v; };
        group.set = [](GameObject& go, float v) {
            auto* g = go.GetComponent<CanvasGroup>();
            if (g) g->alpha = v;
            return g != nullptr;
        };
        group.get = [](GameObject& go) -> std::optional<float> {
            if (auto* g = go.GetComponent<CanvasGroup>()) return g->alpha;
            return std::nullopt;
        };
        m[{AnimationProperty::CanvasGroup, AnimationProperty::Alpha}] = std::move(group);
        return m;
    }();
    return map;
}

// The pointer stays valid as more pairs are added, since std::map does not move its elements;
// registering the same pair again assigns over the element it points to.
const Binding* Find(std::string_view type, std::string_view property) {
    auto& map = Bindings();
    auto it = map.find(KeyView{type, property});
    return it == map.end() ? nullptr : &it->second;
}

bool WarnUnbound(std::string_view componentType, std::string_view property) {
    AnimationWarnings::Once("No animation binding for " + std::string(componentType) + "." + std::string(property) +
                            ".");
    return false;
}

// Returns false so that callers can return its result directly. Warnings are keyed by the object's
// name and the type, so objects sharing a name share one warning.
bool WarnMissing(const GameObject& target, std::string_view componentType) {
    const std::size_t h =
        std::hash<std::string_view>()(target.name) * 31u + std::hash<std::string_view>()(componentType);
    if (MissingWarned().insert(h).second)
        AnimationWarnings::Once("'" + target.name + "' has no " + std::string(componentType) + " to animate.");
    return false;
}

} // namespace

void AnimationPropertyBinder::Register(const std::string& componentType, const std::string& property, Setter set,
                                       Getter get) {
    // find stays null here, so slots write registered pairs through set.
    Binding b;
    b.set = std::move(set);
    b.get = std::move(get);
    Bindings()[{componentType, property}] = std::move(b);
    // Needed even when the pair is replaced in place: a slot may hold a component found by the old
    // binding, and must drop it.
    ++Generation();
}

bool AnimationPropertyBinder::Set(GameObject& target, std::string_view componentType, std::string_view property,
                                  float value) {
    const Binding* b = Find(componentType, property);
    if (!b || !b->set) return WarnUnbound(componentType, property);
    if (b->set(target, value)) return true;
    return WarnMissing(target, componentType);
}

// The names are used only for the lookup and the warnings. Between registrations the remembered
// binding is used without comparing them, so a slot must be kept to one pair.
bool AnimationPropertyBinder::Slot::Set(GameObject& target, std::string_view componentType, std::string_view property,
                                        float value) {
    if (generation_ != Generation()) {
        binding_ = Find(componentType, property);
        generation_ = Generation();
        // The new binding may look for another component type, so the old component cannot be
        // kept.
        component_ = nullptr;
    }
    if (!binding_ || !binding_->set) return WarnUnbound(componentType, property);
    // Pairs without a find, such as GameObject "active" and everything added by Register, go
    // through set each time; a false result becomes the missing-component warning.
    if (!binding_->find) return binding_->set(target, value) || WarnMissing(target, componentType);
    // A component added later sits behind the remembered one, so it stays the first of its type
    // for as long as it lives on this target.
    Component* c = component_.Get();
    // Searches again when the component is gone or belongs to another object, so a slot can move
    // to a new target. A failed search leaves the handle empty and is repeated on the next call.
    if (!c || c->gameObject() != &target) {
        c = binding_->find(target);
        component_ = c;
    }
    if (!c) return WarnMissing(target, componentType);
    binding_->write(*c, value, *binding_);
    return true;
}

// Gives nullopt for an unknown pair, a pair without a getter or a missing component, and logs no
// warning for any of them.
std::optional<float> AnimationPropertyBinder::Get(GameObject& target, std::string_view componentType,
                                                  std::string_view property) {
    const Binding* b = Find(componentType, property);
    if (!b || !b->get) return std::nullopt;
    return b->get(target);
}

// Tells only that the pair is registered: Get can still give nullopt if it has no getter or the
// object lacks the component.
bool AnimationPropertyBinder::IsBound(std::string_view componentType, std::string_view property) {
    return Find(componentType, property) != nullptr;
}

} // namespace engine
