#pragma once
// Lays the children out in a row or a column: spacing between them, sizes between their
// minimum and preferred sizes as room allows, surplus shared by flexible sizes (childForceExpand
// makes every child flexible), or placed by the alignment when nothing is flexible.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    float GetMin(int axis) const override { return Totals(axis).min; }
    float GetPreferred(int axis) const override { return Totals(axis).preferred; }
    float GetFlexible(int axis) const override { return Totals(axis).flexible; }
    void SetLayout(int axis) override;
    void AppendLayoutInputs(std::vector<std::uint32_t>& out) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Sizes {
        float min = 0.f, preferred = 0.f, flexible = 0.f;
    };
    Sizes ChildSizes(const RectTransform* child, int axis) const;
    Sizes Totals(int axis) const;
    float ChildScale(const RectTransform* child, int axis) const;

    bool vertical_;
    // Totals per axis within one cache scope (all three sizes come from one walk over the
    // children; the scope keeps what they read from changing).
    mutable std::uint32_t totalsPass_[2] = {0, 0};
    mutable Sizes totals_[2];
};

} // namespace engine
