/*
 * Fits a rectangle to its content one axis at a time. The constructor and destructor add the
 * fitter to LayoutRebuilder and remove it. SetLayout measures through LayoutUtility, then resizes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <cstring>

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
    AddKind(kKind);
    LayoutRebuilder::AddController(this);
}

ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::RemoveController(this); }

void ContentSizeFitter::Awake() { LayoutRebuilder::EnsureFrameHook(); }

void ContentSizeFitter::SetLayout(int axis) {
    RectTransform* rt = RectTransform::Of(transform());
    if (!rt) return;
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    const Vector2 before = rt->sizeDelta;
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    // Compares bits, so an unchanged size reports no move; a NaN size also matches itself, where
    // != would report it on every pass.
    if (std::memcmp(&before, &rt->sizeDelta, sizeof before) != 0) LayoutRebuilder::NoteMoved();
}

} // namespace engine
