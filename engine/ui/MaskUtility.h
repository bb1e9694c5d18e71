#pragma once
// Clipping by the masks above an object (Mask and RectMask2D): what the renderer clips to and
// what the raycast honours.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <optional>

namespace engine {

class OwnerIndex;
class Transform;

class MaskUtility {
public:
    // The screen rectangle left visible by the enabled masks strictly above t (or on t when
    // includeSelf), or nothing when no mask clips it.
    static std::optional<Rect> ClipRect(const Transform* t, bool includeSelf = false);
    static bool IsVisibleThroughMasks(const Transform* t, Vector2 screenPoint);

    // Where the Mask and RectMask2D components keep themselves, so that the walk up from a
    // graphic finds them without searching every object's components.
    static OwnerIndex& masks();
    static OwnerIndex& rectMasks();
};

} // namespace engine
