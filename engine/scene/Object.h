#pragma once
// The base of everything that lives in a scene (game objects and components): an identity with
// an instance id, never copied. Handles watch its lifetime so they read null once it is gone.
// Also the engine's object-level free functions (Destroy, DontDestroyOnLoad).
#include <memory>

namespace engine {

class Object;
class GameObject;
class Component;

namespace detail {
// Shared with handles; `object` turns null when the object is destroyed.
struct ObjectLife {
    Object* object;
};
} // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    // True once Destroy was called (the object stays usable until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }
    const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }

protected:
    Object();

private:
    friend class World;
    int instanceId_;
    std::shared_ptr<detail::ObjectLife> life_;
    bool destroyRequested_ = false;
    bool tornDown_ = false; // OnDisable/OnDestroy already delivered
};

// Destroys at the end of the frame (or at the end of the first frame at least delaySeconds of
// game time later). Destroying a game object destroys its children; twice is harmless.
void Destroy(GameObject* gameObject, float delaySeconds = 0.f);
// Removes one component (not the Transform: destroy the game object instead).
void Destroy(Component* component, float delaySeconds = 0.f);
// Keeps a root object (and its children) alive across single-mode scene loads.
void DontDestroyOnLoad(GameObject* gameObject);
void DontDestroyOnLoad(Component* component);

} // namespace engine
