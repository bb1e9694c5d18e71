/*
 * Walks the hierarchy below the scene roots for the finders in the header; a true from the visitor
 * passes back up through Walk and also ends the search over the remaining roots and scenes.
 */
#include "engine/scene/FindObjects.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

bool Walk(GameObject* go, bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    // An inactive object cuts off its whole subtree: the children are not tried either.
    if (!includeInactive && !go->activeInHierarchy()) return false;
    if (visit(go)) return true;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Walk(t->GetChild(i)->gameObject(), includeInactive, visit)) return true;
    return false;
}

} // namespace

void VisitAllGameObjects(bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    for (Scene* scene : SceneManager::LoadedScenesWithPersistent())
        for (GameObject* root : scene->GetRootGameObjects())
            if (Walk(root, includeInactive, visit)) return;
}

} // namespace engine::detail
