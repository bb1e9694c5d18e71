#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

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
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace engine
