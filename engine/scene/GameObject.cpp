/*
 * Looks up game objects and components by handing small visitors to hierarchy walks, and passes
 * creation, activation and attachment on to World. The finders capture a result and return true to
 * end the walk, or return false throughout to collect every match. Name and tag searches cover the
 * loaded scenes through VisitAllGameObjects; the component walks start from this object and go
 * down or up.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/FindObjects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

GameObject* GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    if (!transform) transform = std::make_unique<Transform>();
    return World::CreateGameObject(std::move(name), std::move(transform), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    auto slash = name.find('/');
    GameObject* found = nullptr;
    if (slash == std::string_view::npos) {
        detail::VisitAllGameObjects(false, [&](GameObject* go) {
            if (go->name == name) found = go;
            return found != nullptr;
        });
        return found;
    }
    // "A/B/C" splits at the first slash only: root name "A", and "B/C" is left for
    // Transform::Find.
    std::string_view rootName = name.substr(0, slash);
    std::string_view rest = name.substr(slash + 1);
    detail::VisitAllGameObjects(false, [&](GameObject* go) {
        // The walk also reaches children, so anything with a parent is passed over here.
        if (go->transform_->parent() || go->name != rootName) return false;
        Transform* t = go->transform_->Find(rest);
        // The walk has checked only that the root is active. An inactive match is dropped and the
        // search goes on, so a second root of the same name can still supply the result.
        if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    detail::VisitAllGameObjects(false, [&](GameObject* go) {
        if (go->tag == tag) out.push_back(go);
        return false;
    });
    return out;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::RefreshActive(this);
}

// Moving a root to another scene updates only the root's scene_, so a child has to ask its root.
Scene* GameObject::scene() const { return transform_->root()->gameObject()->scene_; }

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks) {
    World::AttachComponent(this, std::move(component), frameHooks);
}

void GameObject::VisitInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    // A local struct can call itself by name and, being inside a member function, may read the
    // private components_ and transform_.
    struct Walker {
        bool includeInactive;
        const std::function<bool(Component*)>& visit;
        bool Walk(const GameObject* go) const {
            if (!includeInactive && !go->activeInHierarchy()) return false;
            for (auto& c : go->components_)
                if (visit(c.get())) return true;
            for (int i = 0; i < go->transform_->childCount(); ++i)
                if (Walk(go->transform_->GetChild(i)->gameObject())) return true;
            return false;
        }
    };
    Walker{includeInactive, visit}.Walk(this);
}

void GameObject::VisitInParents(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // Skips this object but keeps climbing: an inactive object can still have active parents.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (auto& c : go->components_)
            if (visit(c.get())) return;
    }
}

} // namespace engine
