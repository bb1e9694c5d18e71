#pragma once
// Routes pointers to interface and world objects and keeps the selected object. One is current
// (the most recently enabled). The raycast tries the interface first (root canvases from the
// top sorting order down, each topmost graphic first) and then the world's 2D colliders under
// the main camera, topmost first.
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <functional>
#include <vector>

namespace engine {

class EventSystem : public MonoBehaviour {
public:
    // Pixels a press must move before it becomes a drag.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends OnDeselect to the old selection and OnSelect to the new one.
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return selecting_; }

    // Whether the pointer (a finger id; -1: any pointer, the mouse being finger 0) is over an
    // interface object. World colliders do not count, so world taps can be told apart.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Everything under the pointer's position, interface hits first, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // Replaces the world part of the raycast (null: the default, the 2D colliders under the main
    // camera that its culling mask and the default raycast layers let through).
    using WorldRaycaster = std::function<void(Vector2 screenPoint, std::vector<RaycastResult>& results)>;
    static void SetWorldRaycaster(WorldRaycaster raycaster);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InputModule;
    Handle<GameObject> selected_;
    bool selecting_ = false;
};

} // namespace engine
