#pragma once
// A component that exists once per type: the first T created becomes the instance, and any later
// T destroys its own object. Asking for the instance before any exists makes an object named
// "Controller" holding a fresh T.
#include "engine/scene/FindObjects.h"
#include "engine/scene/MonoBehaviour.h"

namespace fw {

template <class T>
class Singleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (!instance) instance = engine::FindObjectOfType<T>();
        if (!instance) {
            auto* go = engine::GameObject::Create("Controller");
            T* created = go->AddComponent<T>();
            if (!instance) instance = created;
        }
        return instance.Get();
    }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = self;
        } else if (instance.Get() != self) {
            engine::Destroy(gameObject());
        }
    }

    static inline engine::Handle<T> instance;
};

} // namespace fw
