/*
 * Gives each object its instance id and the shared life record that handles watch, and routes
 * destruction to World and persistence to SceneManager.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object()
    : instanceId_(nextInstanceId++), life_(std::make_shared<detail::ObjectLife>(detail::ObjectLife{this})) {}

// Runs after the derived destructors, so handles still find the object while those execute. The
// record itself lives on for as long as a handle shares it.
Object::~Object() { life_->object = nullptr; }

void Destroy(GameObject* gameObject, float delaySeconds) { World::RequestDestroy(gameObject, delaySeconds); }

void Destroy(Component* component, float delaySeconds) { World::RequestDestroy(component, delaySeconds); }

void DontDestroyOnLoad(GameObject* gameObject) {
    if (!gameObject) return;
    // Scene membership is kept on roots, so a child can't be moved by itself.
    if (gameObject->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root game objects ('" + gameObject->name + "')");
        return;
    }
    SceneManager::MoveToPersistent(gameObject);
}

void DontDestroyOnLoad(Component* component) {
    if (component) DontDestroyOnLoad(component->gameObject());
}

} // namespace engine
