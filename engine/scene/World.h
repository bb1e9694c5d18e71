#pragma once
// The owner of every game object and the keeper of the lifecycle: it delivers Awake/OnEnable/
// OnDisable/OnDestroy, runs the frame's Start/Update/LateUpdate/FixedUpdate passes over the
// behaviours in creation order, defers Awake while builders run, and carries out destruction at
// the end of the frame. Engine-internal; game code uses GameObject, Component and Destroy.
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class Transform;

class World {
public:
    static GameObject* CreateGameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    // frameHooks: the FrameHook bits the component's class overrides (all when not known).
    static void AttachComponent(GameObject* go, std::unique_ptr<Component> component,
                                std::uint8_t frameHooks = kAllFrameHooks);
    // Re-evaluates activeInHierarchy below go and delivers OnEnable/OnDisable.
    static void RefreshActive(GameObject* go);
    static void SetEnabled(Component* component, bool enabled);

    static void RequestDestroy(GameObject* go, float delaySeconds);
    static void RequestDestroy(Component* component, float delaySeconds);
    // At once, with OnDisable/OnDestroy (scene unloads, process reset). Never from a callback of
    // the object itself.
    static void DestroyImmediate(GameObject* go);

    // While one is alive, Awake/OnEnable of new components wait; the outermost one delivers them
    // in creation order when it ends.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static bool building();

    // Frame passes.
    static void RunFixedUpdate();
    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunDeferredDestruction();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    static std::size_t gameObjectCount();
    // Destroys every object (OnDestroy for those that had Awake) and forgets pending work.
    static void Reset();

private:
    static void Wake(Component* c);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void Activate(Component* c);
    static void Deactivate(Component* c);
    static void FlushPendingAwake();
    static bool TearDown(GameObject* go);
    static void Free(GameObject* go);
    static void Detach(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static void Unlist(Component* c);
    static void CompactBehaviours();
    static void MarkDestroyRequested(GameObject* go);
    template <typename F>
    static void ForEachRunnable(FrameHook hook, F&& f);
};

} // namespace engine
