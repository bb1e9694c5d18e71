#pragma once
// Delivering an interface event to the handlers of an object (every active, enabled component
// on it that implements the handler) or to the nearest object up the hierarchy that has one.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine {

class ExecuteEvents {
public:
    template <typename THandler>
    static bool CanHandle(GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (Usable(c.get()) && dynamic_cast<THandler*>(c.get())) return true;
        return false;
    }

    // The object itself or its nearest parent with a handler, or null.
    template <typename THandler>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<THandler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Calls fn for each handler on go; false when it had none.
    template <typename THandler>
    static bool Execute(GameObject* go, const std::function<void(THandler*)>& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        std::vector<THandler*> handlers;
        for (auto& c : go->components())
            if (Usable(c.get()))
                if (auto* h = dynamic_cast<THandler*>(c.get())) handlers.push_back(h);
        Handle<GameObject> alive = go;
        for (auto* h : handlers) {
            if (!alive) break; // a handler may destroy the object; destruction is deferred, but be safe
            fn(h);
        }
        return !handlers.empty();
    }

    // Delivers to the nearest handler up from go; returns the object that handled it.
    template <typename THandler>
    static GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(THandler*)>& fn) {
        GameObject* target = GetEventHandler<THandler>(go);
        if (target) Execute<THandler>(target, fn);
        return target;
    }

private:
    static bool Usable(Component* c) {
        auto* b = dynamic_cast<Behaviour*>(c);
        return !b || b->enabled();
    }
};

} // namespace engine
