#pragma once
// Clipping by the masks above an object (Mask and RectMask2D): what the renderer clips to and
// what the raycast honours.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <optional>

namespace engine {

class Transform;

class MaskUtility {
public:
    // The screen rectangle left visible by the enabled masks strictly above t (or on t when
    // includeSelf), or nothing when no mask clips it.
    static std::optional<Rect> ClipRect(const Transform* t, bool includeSelf = false);
    static bool IsVisibleThroughMasks(const Transform* t, Vector2 screenPoint);
};

} // namespace engine
