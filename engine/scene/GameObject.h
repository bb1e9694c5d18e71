#pragma once
// An object in a scene: a name, tag and layer, an active switch, a Transform (always its first
// component) and the components it owns. Made by GameObject::Create, owned by the world, and
// destroyed with Destroy().
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an active object under `parent`, or as a root of the scene being built (inside a
    // scene builder) or of the active scene.
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::move(name), std::make_unique<TTransform>(), parent);
    }
    static GameObject* CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    // The first active object with this name in any loaded scene ("A/B" finds B under root A).
    static GameObject* Find(std::string_view name);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Transform* transform() const { return transform_; }
    Scene* scene() const;
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), FrameHooks<T>::kMask);
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    // The same as GetComponent / GetComponents for a type with a ComponentKind, without a cast
    // or a container: for the passes that run every frame.
    template <typename T>
    T* FirstOfKind() const {
        for (auto& c : components_)
            if (c->HasKind(T::kKind)) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <typename T, typename F>
    void ForEachOfKind(F&& f) const {
        for (auto& c : components_)
            if (c->HasKind(T::kKind)) f(static_cast<T*>(c.get()));
    }
    // Self first, then children depth-first; only objects active in the hierarchy unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitInChildren(includeInactive, [&](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitInChildren(includeInactive, [&](Component* c) {
            if (auto* p = dynamic_cast<T*>(c)) out.push_back(p);
            return false;
        });
        return out;
    }
    // Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        T* found = nullptr;
        VisitInParents(includeInactive, [&](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    GameObject() = default;

    void Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks);
    // The visitor returns true to stop.
    void VisitInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    void VisitInParents(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr; // meaningful for roots; children belong to their root's scene
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine

#include "engine/scene/Transform.h"
