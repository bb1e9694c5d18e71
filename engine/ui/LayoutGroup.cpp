/*
 * Gives derived groups the means to lay out child rectangles: a walk over the children taking
 * part, the offset where the content starts, and the writes of position and size. A PlacementWatch
 * around each write reports a real change to LayoutRebuilder, and AppendLayoutInputs hands over
 * the settings, so the frame pass can skip a tree in which nothing changed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <bit>
#include <cstring>

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(transform()); }

// The rebuilder keeps a plain pointer to the group from here on, so the destructor must take it
// out again.
LayoutGroup::LayoutGroup() {
    AddKind(kKind);
    LayoutRebuilder::AddController(this);
}

LayoutGroup::~LayoutGroup() { LayoutRebuilder::RemoveController(this); }

void LayoutGroup::Awake() { LayoutRebuilder::EnsureFrameHook(); }

RectTransform* LayoutGroup::LaidOutChild(Transform* t, int index) {
    RectTransform* rt = RectTransform::Of(t->GetChild(index));
    return rt && !LayoutUtility::IgnoresLayout(rt) ? rt : nullptr;
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    ForEachRectChild(false, [&](RectTransform* rt) { out.push_back(rt); });
    return out;
}

int LayoutGroup::RectChildCount() const {
    int n = 0;
    ForEachRectChild(false, [&](RectTransform*) { ++n; });
    return n;
}

// A derived group has to add its own settings to these: one left out could change without the
// frame pass noticing.
void LayoutGroup::AppendLayoutInputs(std::vector<std::uint32_t>& out) const {
    out.push_back(static_cast<std::uint32_t>(padding.left));
    out.push_back(static_cast<std::uint32_t>(padding.right));
    out.push_back(static_cast<std::uint32_t>(padding.top));
    out.push_back(static_cast<std::uint32_t>(padding.bottom));
    out.push_back(static_cast<std::uint32_t>(childAlignment));
}

void LayoutGroup::AppendWord(std::vector<std::uint32_t>& out, float v) {
    out.push_back(std::bit_cast<std::uint32_t>(v));
}

// Reads the enum as a grid of three columns: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 =
// 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    return GetStartOffset(axis, requiredSpaceWithoutPadding,
                          rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.f);
}

// With 200 available, 100 required, padding 10 on both sides and alignment 0.5, the surplus is 80
// and the start is 10 + 40 = 50. Content that is too large makes the surplus negative, and the
// start moves back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

namespace {
void ReadPlacement(const RectTransform* rt, float* out) {
    const Vector2 v[4] = {rt->anchorMin, rt->anchorMax, rt->anchoredPosition, rt->sizeDelta};
    std::memcpy(out, v, sizeof v);
}
} // namespace

LayoutGroup::PlacementWatch::PlacementWatch(const RectTransform* child) : child_(child) {
    ReadPlacement(child, before_);
}

// Runs when the writing function returns, after its last write, so it compares the finished
// placement.
LayoutGroup::PlacementWatch::~PlacementWatch() {
    float after[8];
    ReadPlacement(child_, after);
    if (std::memcmp(before_, after, sizeof after) != 0) LayoutRebuilder::NoteMoved();
}

// Both anchors sit in one corner, so sizeDelta is the size itself. Up is positive, hence the minus
// signs on the vertical axis: pos 20, size 30, pivot 0.5 and scale 1 give x = 35 or y = -35.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) {
    PlacementWatch watch(child);
    child->anchorMin = {0.f, 1.f};
    child->anchorMax = {0.f, 1.f};
    if (axis == 0) {
        child->sizeDelta.x = size;
        child->anchoredPosition.x = pos + size * child->pivot.x * scale;
    } else {
        child->sizeDelta.y = size;
        child->anchoredPosition.y = -pos - size * (1.f - child->pivot.y) * scale;
    }
}

void LayoutGroup::SetChildPosition(RectTransform* child, int axis, float pos, float scale) {
    PlacementWatch watch(child);
    float size = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
    child->anchorMin = {0.f, 1.f};
    child->anchorMax = {0.f, 1.f};
    if (axis == 0)
        child->anchoredPosition.x = pos + size * child->pivot.x * scale;
    else
        child->anchoredPosition.y = -pos - size * (1.f - child->pivot.y) * scale;
}

} // namespace engine
