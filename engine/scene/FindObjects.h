#pragma once
// Finding components across every loaded scene (and the persistent one), in hierarchy order.
#include "engine/scene/GameObject.h"

#include <functional>
#include <vector>

namespace engine {

namespace detail {
// Visits every game object of the loaded scenes, roots depth-first; stops when visit returns true.
void VisitAllGameObjects(bool includeInactive, const std::function<bool(GameObject*)>& visit);
} // namespace detail

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::VisitAllGameObjects(includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::VisitAllGameObjects(includeInactive, [&](GameObject* go) {
        for (auto* c : go->GetComponents<T>()) out.push_back(c);
        return false;
    });
    return out;
}

} // namespace engine
