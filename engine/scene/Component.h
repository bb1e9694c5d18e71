#pragma once
// A part attached to a game object. The lifecycle hooks are virtual and empty; the engine calls:
//  Awake       once, when the component first exists on an object active in the hierarchy (at
//              once, or after the scene or template builder that created it returned, or when
//              its inactive object first becomes active);
//  OnEnable    after Awake and each time it becomes active and enabled again;
//  Start       once, before its first Update (behaviours only, in the frame's start pass);
//  FixedUpdate each fixed step; Update each frame; LateUpdate after the routine phase
//              (behaviours that are active, enabled and started);
//  OnDisable   when it stops being active and enabled (also before OnDestroy);
//  OnDestroy   when destroyed at the end of the frame (only if it had Awake);
//  OnApplicationPause / OnApplicationFocus / OnApplicationQuit: application notices, to every
//              active and enabled component.
// The constructor runs before the component is attached: use Awake for anything that needs
// gameObject().
#include "engine/scene/Object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Kinds of engine component the per-frame passes look up by a bit test instead of a cast. A
// class that has a kind declares `static constexpr ComponentKind kKind` and sets it in its
// constructor; GameObject::FirstOfKind / ForEachOfKind use it.
enum class ComponentKind : std::uint32_t {
    None = 0,
    LayoutGroup = 1u << 0,
    ContentSizeFitter = 1u << 1,
    LayoutElement = 1u << 2,
    Graphic = 1u << 3,
    Canvas = 1u << 4,
    MonoBehaviour = 1u << 5,
    Rigidbody2D = 1u << 6,
    RectTransform = 1u << 7,
    CanvasScaler = 1u << 8,
};

// The hooks the world calls in its frame passes, as bits; a bit's position is its pass.
enum class FrameHook : std::uint8_t {
    Start = 1u << 0,
    FixedUpdate = 1u << 1,
    Update = 1u << 2,
    LateUpdate = 1u << 3,
    ApplicationPause = 1u << 4,
    ApplicationFocus = 1u << 5,
    ApplicationQuit = 1u << 6,
};
inline constexpr std::size_t kFrameHookCount = 7;
inline constexpr std::uint8_t kAllFrameHooks = (1u << kFrameHookCount) - 1;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    bool HasKind(ComponentKind kind) const { return (kinds_ & static_cast<std::uint32_t>(kind)) != 0; }

protected:
    Component() = default;
    void AddKind(ComponentKind kind) { kinds_ |= static_cast<std::uint32_t>(kind); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class Behaviour;
    template <typename T>
    friend struct FrameHooks;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true; // Behaviour's switch; plain components are always enabled
    bool awoken_ = false;
    bool enabledNotified_ = false; // OnEnable delivered and not yet matched by OnDisable
    bool started_ = false;
    bool pendingBuild_ = false; // created by a running builder; Awake waits for it
    std::uint32_t kinds_ = 0;   // ComponentKind bits
    // The frame hooks its class overrides (FrameHooks bits; all when the class is not known),
    // and its slot in each of the world's pass lists (-1: not in that list).
    std::uint8_t frameHooks_ = kAllFrameHooks;
    std::array<std::int32_t, kFrameHookCount> passSlots_{-1, -1, -1, -1, -1, -1, -1};
};

// The frame hooks a component class overrides, as FrameHook bits, so that the world's per-frame
// passes visit only the components with something to run. A hook counts as overridden unless its
// name plainly resolves to Component's own empty one: an override the probe cannot see (a
// private one, an overload) counts as overridden, which only costs a call.
template <typename T>
struct FrameHooks {
    using Hook = void (Component::*)();
    using Notice = void (Component::*)(bool);
    template <FrameHook bit, bool inherited>
    static constexpr std::uint8_t Unless = inherited ? 0 : static_cast<std::uint8_t>(bit);
    static constexpr std::uint8_t kMask = Unless < FrameHook::Start, requires {
        requires std::is_same_v<decltype(&T::Start), Hook>;
    }
    > | Unless < FrameHook::FixedUpdate, requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; }
    > | Unless < FrameHook::Update, requires { requires std::is_same_v<decltype(&T::Update), Hook>; }
    > | Unless < FrameHook::LateUpdate, requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; }
    > | Unless < FrameHook::ApplicationPause, requires {
        requires std::is_same_v<decltype(&T::OnApplicationPause), Notice>;
    }
    > | Unless < FrameHook::ApplicationFocus, requires {
        requires std::is_same_v<decltype(&T::OnApplicationFocus), Notice>;
    }
    > | Unless < FrameHook::ApplicationQuit, requires {
        requires std::is_same_v<decltype(&T::OnApplicationQuit), Hook>;
    }
    > ;
};

} // namespace engine

#include "engine/scene/GameObject.h"
