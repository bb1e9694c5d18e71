#pragma once
// The main camera's sideways pan: a drag on the background moves it, a release lets it slide a
// moment, and on request it follows the pet with a dead zone. Undisturbed sequences lock it.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <string_view>

namespace game {

class CameraDrag : public engine::MonoBehaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    // The first one created wins.
    static inline engine::Handle<CameraDrag> instance;
    // While true, drags and releases do not move the camera. Many sequences set it: write it
    // through SetLocked, which logs who did at debug level.
    static inline bool Locked = false;
    static void SetLocked(bool locked, std::string_view by);
    // The drag surface: the collider on the component's object.
    static inline engine::Handle<engine::BoxCollider2D> boxColl;

    static bool BoxColliderEnabled();
    static void SetBoxColliderEnabled(bool enabled);

    float MinLimit = 2.f;
    float limitMaxX = 10.f;
    float limitMaxY = 10.f;
    float slideForce = 0.3f;
    float maxSlideMagnitude = 0.15f;
    // The main camera when not set.
    engine::Handle<engine::Camera> mCamera;

    engine::Vector3 oldMousePos;
    engine::Vector2 slideVector;
    bool isDragging = false;
    bool followTarget = false;

    void EnableFollow() { followTarget = true; }
    void DisableFollow() { followTarget = false; }
    // The instance's followTarget; false without a camera drag.
    static bool IsFollowing() { return instance && instance->followTarget; }

    // Pointer events on the drag surface, positions in screen pixels.
    void PointerDown(engine::Vector3 position);
    void Drag(engine::Vector3 position);
    void PointerUp();

    // The drag surface's pointer events.
    void OnPointerDown(engine::PointerEventData& e) override { PointerDown({e.position.x, e.position.y, 0.f}); }
    void OnDrag(engine::PointerEventData& e) override { Drag({e.position.x, e.position.y, 0.f}); }
    void OnPointerUp(engine::PointerEventData&) override { PointerUp(); }

    // World units per screen pixel.
    float PixelDistance() const;
    float ClampX() const;
    float ClampY() const;
    bool isSliding() const { return slide_.isRunning(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Camera* Cam() const;
    engine::Routine Slide();

    engine::Coroutine slide_;
};

} // namespace game
