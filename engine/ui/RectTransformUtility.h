#pragma once
// Conversions between screen points and rect transforms. Overlay canvases have no camera: their
// world units are screen pixels (origin at the bottom left), so the camera arguments are ignored.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // False when the rectangle's plane is degenerate (zero scale).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& localPoint) {
        return ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, localPoint);
    }
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
};

} // namespace engine
