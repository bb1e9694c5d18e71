#pragma once
// An orthographic camera looking along +z from its transform's position (rotation about z is
// honoured, scale is not). orthographicSize is half the view's height in world units; the
// width follows the screen's aspect. Screen points are pixels with the origin at the bottom
// left; their z is the distance in front of the camera.
#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    float depth = 0.f; // cameras draw in increasing depth
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    int cullingMask = ~0;
    Rect rect{0.f, 0.f, 1.f, 1.f}; // the viewport part of the screen it draws into

    // Width over height of the pixel rectangle.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane at the screen point, along the view direction.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
};

} // namespace engine
