/*
 * Converts between screen points and rectangles, treating world x and y as screen coordinates, so
 * the camera arguments have no effect. The containment test is built on the conversion to local
 * space.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* /*cam*/, Vector2& localPoint) {
    if (!rect) return false;
    Vector3 s = rect->lossyScale();
    // A scale of zero on either axis cannot be inverted; on failure localPoint is left unwritten.
    if (s.x == 0.f || s.y == 0.f) return false;
    Vector3 local = rect->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.f});
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* /*cam*/, Vector3& worldPoint) {
    if (!rect) return false;
    // The point takes its depth from the rectangle's position, as a screen point has none.
    worldPoint = {screenPoint.x, screenPoint.y, rect->position().z};
    return true;
}

// Testing in local space follows the rectangle's rotation and scale, where its world bounding box
// would take in extra corners. A null or zero-scaled rectangle contains nothing.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    // Both edges count, as the engine's own test does.
    Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* /*cam*/, Vector3 worldPoint) {
    return {worldPoint.x, worldPoint.y};
}

} // namespace engine
