#pragma once
// The base of layout groups: places the active children of its rectangle (those not ignoring
// layout), inside the padding, with the alignment given. Sizes are computed from the children
// when asked; the layout pass (once a frame before drawing, or LayoutRebuilder) calls SetLayout
// for the horizontal axis of every group in the tree, then for the vertical axis.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public MonoBehaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::LayoutGroup;
    LayoutGroup();
    ~LayoutGroup() override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own sizes along axis (0 horizontal, 1 vertical), as a parent reads them.
    virtual float GetMin(int axis) const = 0;
    virtual float GetPreferred(int axis) const = 0;
    virtual float GetFlexible(int axis) const = 0;
    // Sizes and places the children along axis.
    virtual void SetLayout(int axis) = 0;

    RectTransform* rectTransform() const;

    // Appends every setting SetLayout and the sizes read, as words: the frame pass compares
    // them with the last pass's to tell whether the layout must run again.
    virtual void AppendLayoutInputs(std::vector<std::uint32_t>& out) const;

protected:
    std::vector<RectTransform*> rectChildren() const;
    // Calls f(RectTransform*) for each child taking part in the layout, in order (or reversed),
    // without building a list.
    template <typename F>
    void ForEachRectChild(bool reversed, F&& f) const;
    int RectChildCount() const;
    // Tells the frame pass when a layout write changed the child's placement (bit for bit).
    class PlacementWatch {
    public:
        explicit PlacementWatch(const RectTransform* child);
        ~PlacementWatch();
        PlacementWatch(const PlacementWatch&) = delete;
        PlacementWatch& operator=(const PlacementWatch&) = delete;

    private:
        const RectTransform* child_;
        float before_[8];
    };
    // A float's bits, for AppendLayoutInputs (the same bits lay out the same).
    static void AppendWord(std::vector<std::uint32_t>& out, float v);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // The same with the rectangle's size along axis already at hand.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top left and places it pos from that corner along axis.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale = 1.f);
    // Places without sizing.
    static void SetChildPosition(RectTransform* child, int axis, float pos, float scale = 1.f);

    void Awake() override;

private:
    static RectTransform* LaidOutChild(Transform* t, int index);
};

template <typename F>
void LayoutGroup::ForEachRectChild(bool reversed, F&& f) const {
    Transform* t = transform();
    const int n = t->childCount();
    for (int k = 0; k < n; ++k)
        if (RectTransform* rt = LaidOutChild(t, reversed ? n - 1 - k : k)) f(rt);
}

} // namespace engine
