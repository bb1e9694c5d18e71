#pragma once
// One object under a screen point: an interface graphic or a world collider.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

struct RaycastResult {
    Handle<GameObject> gameObject;
    Vector3 worldPosition{};
    Vector2 screenPosition{};
    float distance = 0.f;
    int sortingOrder = 0;
    int depth = 0;
    // True for an interface graphic, false for a world collider.
    bool isInterface = true;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

} // namespace engine
