/*
 * Converts points between screen pixels, viewport fractions and world units for an orthographic
 * view, and keeps a registry of the living cameras. The viewport is the middle step: screen and
 * world conversions each go through it, and rays start from it. Constructor and destructor
 * maintain the registry, which main and allCameras filter at each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static auto* cameras = new std::vector<Camera*>; // never destroyed, as cameras may go later
    return *cameras;
}

// Turns counterclockwise about z and leaves z alone: (1, 0) by 90 degrees becomes (0, 1).
Vector3 RotateZ(Vector3 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

Camera::Camera() { Registry().push_back(this); }
// Without this the registry would keep a dangling pointer that main and allCameras would follow.
Camera::~Camera() { std::erase(Registry(), this); }

// Scales the fractional rect by the screen: {0.5, 0, 0.5, 1} on 800 by 600 gives x 400, y 0, width
// 400, height 600.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }
float Camera::aspect() const {
    Rect r = pixelRect();
    // A rectangle without height counts as square, which avoids dividing by zero.
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0.f ? (screen.x - r.x) / r.width : 0.f, r.height > 0.f ? (screen.y - r.y) / r.height : 0.f,
            screen.z};
}
Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // Maps 0..1 to -1..1, then to half extents: with size 5 and aspect 2, viewport (1, 0.5) lies
    // 10 units right of the centre.
    Vector3 local((viewport.x * 2.f - 1.f) * halfW, (viewport.y * 2.f - 1.f) * halfH, viewport.z);
    return transform()->position() + RotateZ(local, transform()->eulerAngles().z);
}
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Undoes ViewportToWorldPoint in reverse order: position off first, then the opposite
    // rotation. A view with no extent reads as its centre, 0.5.
    Vector3 local = RotateZ(world - transform()->position(), -transform()->eulerAngles().z);
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {halfW != 0.f ? (local.x / halfW + 1.f) * 0.5f : 0.5f, halfH != 0.f ? (local.y / halfH + 1.f) * 0.5f : 0.5f,
            local.z};
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The caller's z is ignored; the near plane's distance takes its place.
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(origin, Vector3::forward());
}
Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->gameObject() && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* Camera::main() {
    // Registration order decides between several tagged cameras: the earliest created wins.
    for (Camera* c : Registry())
        if (c->gameObject() && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

} // namespace engine
