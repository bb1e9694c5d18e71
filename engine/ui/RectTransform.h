#pragma once
// The transform of an interface object: a rectangle placed against its parent's rectangle by
// anchors (normalised points of the parent rect), a pivot, an anchored position and a size delta.
// Nothing is cached: the local position and the rectangle are derived from these values and the
// parent's rectangle each time they are asked, so a parent resize is seen at once.
// A root canvas drives its own rectangle: the screen size divided by the canvas scale factor,
// centred on the screen, scaled by that factor (so world units of an overlay canvas are pixels).
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchor reference point.
    Vector2 anchoredPosition{};
    // The size minus the size of the anchor box.
    Vector2 sizeDelta{100.f, 100.f};

    static constexpr ComponentKind kKind = ComponentKind::RectTransform;
    RectTransform() { AddKind(kKind); }

    // t as a RectTransform, or null: a bit test, so hot paths need no dynamic_cast.
    static RectTransform* Of(Transform* t) { return t && t->HasKind(kKind) ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) {
        return t && t->HasKind(kKind) ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }

    Vector3 anchoredPosition3D() const { return {anchoredPosition.x, anchoredPosition.y, z_}; }
    void SetAnchoredPosition3D(Vector3 p);

    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right; `corners` holds four.
    void GetLocalCorners(Vector3* corners) const;
    void GetWorldCorners(Vector3* corners) const;
    // The world-space bounding rectangle of the corners (pixels for an overlay canvas).
    Rect worldRect() const;

    // Stretches over the whole parent rectangle (anchors 0..1, no offsets).
    void Stretch();

    // The parent's rectangle in the parent's local space (zero size without a rect parent).
    Rect parentRect() const;
    // The root canvas driving this rectangle, or null.
    Canvas* drivingCanvas() const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    Vector3 localScale() const override;

private:
    friend class LayoutUtility;
    friend class LayoutRebuilder;

    Vector2 AnchorReference(const Rect& parent) const;

    float z_ = 0.f;
    // The layout pass's remembered sizes (min, preferred, flexible per axis), valid while
    // layoutSizesPass_ is the open pass's number; bit i of layoutSizesHave_ marks slot i.
    mutable std::uint32_t layoutSizesPass_ = 0;
    mutable std::uint32_t layoutSizesHave_ = 0;
    mutable float layoutSizes_[6] = {};
};

} // namespace engine
