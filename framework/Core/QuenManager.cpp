#include "framework/Core/QuenManager.h"

#include "engine/core/Log.h"
#include "engine/scene/FindObjects.h"

namespace fw {

QuenManager* QuenManager::instance() {
    if (!Instance) Instance = engine::FindObjectOfType<QuenManager>();
    return Instance.Get();
}

void QuenManager::Awake() {
    _managers.clear();
    for (auto* manager : engine::FindObjectsOfType<QuenToolManager>()) {
        engine::Log::Info("QuenManager: " + manager->gameObject()->name);
        _managers.emplace_back(manager);
    }
    // Init may create or destroy objects; walk a copy of the handles.
    auto managers = _managers;
    for (auto& m : managers)
        if (m) m->Init();
    engine::DontDestroyOnLoad(gameObject());
}

} // namespace fw
