/*
 * Places children one after another along the group's main axis and aligns each on its own across
 * it; vertical_ tells which axis is which. ChildSizes gives one child's minimum, preferred and
 * flexible size, Totals combines them for the group, and SetLayout shares out the actual size from
 * both. Totals and SetLayout have to read children through the same ChildSizes and ChildScale, or
 * the sums would not match the placement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

float HorizontalOrVerticalLayoutGroup::ChildScale(const RectTransform* child, int axis) const {
    bool use = axis == 0 ? childScaleWidth : childScaleHeight;
    if (!use) return 1.f;
    Vector3 s = child->localScale();
    return axis == 0 ? s.x : s.y;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child,
                                                                                   int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    if (!control) {
        // A child the group does not control counts with its present size as both minimum and
        // preferred, so it is never squeezed in the calculation.
        s.min = s.preferred = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1, to uncontrolled children too: their slot
    // grows though their own size does not.
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    // Totals are reused only within the same open pass, separately for each axis. Pass 0 means
    // that none is open: the totals are then worked out afresh and not stored.
    const std::uint32_t pass = LayoutUtility::OpenCachePass();
    if (pass != 0 && totalsPass_[axis] == pass) return totals_[axis];
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // True for the axis across the line: the width of a vertical group or the height of a
    // horizontal one.
    bool alongOtherAxis = vertical_ != (axis == 1);
    Sizes total{pad, pad, 0.f};
    bool any = false;
    ForEachRectChild(false, [&](const RectTransform* child) {
        any = true;
        Sizes s = ChildSizes(child, axis);
        float scale = ChildScale(child, axis);
        // Across the line the largest child decides; along it the sizes add up.
        if (alongOtherAxis) {
            total.min = std::max(s.min * scale + pad, total.min);
            total.preferred = std::max(s.preferred * scale + pad, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min * scale + spacing;
            total.preferred += s.preferred * scale + spacing;
            total.flexible += s.flexible;
        }
    });
    // Each child brought a gap, but gaps lie only between children, so one comes off; an empty
    // group added none.
    if (!alongOtherAxis && any) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    // Keeps the preferred total from falling below the minimum, so the interpolation range in
    // SetLayout never runs backwards.
    total.preferred = std::max(total.min, total.preferred);
    if (pass != 0) {
        totalsPass_[axis] = pass;
        totals_[axis] = total;
    }
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->rect().width : rt->rect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool alongOtherAxis = vertical_ != (axis == 1);
    float alignment = GetAlignmentOnAxis(axis);

    if (alongOtherAxis) {
        float inner = size - pad;
        ForEachRectChild(reverseArrangement, [&](RectTransform* child) {
            Sizes s = ChildSizes(child, axis);
            float scale = ChildScale(child, axis);
            // A flexible child may fill the room, any other stops at its preferred size: with 200
            // inside the padding, minimum 50 and preferred 120, it gets 120, or 200 if flexible.
            float required = Mathf::Clamp(inner, s.min, s.flexible > 0.f ? size : s.preferred);
            float start = GetStartOffset(axis, required * scale, size);
            if (control) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                float current = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
                // Only the position is set here, so the child is aligned within its slot: a slot
                // of 120, a child of 80 and alignment 0.5 shift it by 20.
                SetChildPosition(child, axis, start + (required - current) * alignment, scale);
            }
        });
        return;
    }

    Sizes total = Totals(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.f;
    float surplus = size - total.preferred;
    // Room beyond the preferred total goes to the children by flexible weight: 60 spare over
    // weights 1 and 2 gives 20 and 40. With no weight at all, the whole row is aligned instead.
    if (surplus > 0.f) {
        if (total.flexible == 0.f)
            pos = GetStartOffset(axis, total.preferred - pad, size);
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    // Between the two totals every child moves the same fraction from minimum to preferred: totals
    // of 100 and 200 in a size of 150 give 0.5, so a child with 40 and 80 gets 60. Below the
    // minimum total the fraction stays 0 and the children overflow. Equal totals skip the division
    // by zero.
    float minMaxLerp = 0.f;
    if (total.min != total.preferred) minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));

    ForEachRectChild(reverseArrangement, [&](RectTransform* child) {
        Sizes s = ChildSizes(child, axis);
        float scale = ChildScale(child, axis);
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float current = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
            SetChildPosition(child, axis, pos + (childSize - current) * alignment, scale);
        }
        // Moves on by the slot, not by the child's own size, so an uncontrolled child still takes
        // up the share worked out for it.
        pos += childSize * scale + spacing;
    });
}

void HorizontalOrVerticalLayoutGroup::AppendLayoutInputs(std::vector<std::uint32_t>& out) const {
    LayoutGroup::AppendLayoutInputs(out);
    AppendWord(out, spacing);
    // One bit for each flag, so different combinations give different words.
    out.push_back((childForceExpandWidth ? 1u : 0u) | (childForceExpandHeight ? 2u : 0u) |
                  (childControlWidth ? 4u : 0u) | (childControlHeight ? 8u : 0u) | (childScaleWidth ? 16u : 0u) |
                  (childScaleHeight ? 32u : 0u) | (reverseArrangement ? 64u : 0u) | (vertical_ ? 128u : 0u));
}

} // namespace engine
