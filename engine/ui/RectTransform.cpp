/*
 * Works out an interface object's rectangle, position and scale from its anchors, pivot, offsets
 * and parent rectangle. rect() climbs through parentRect() until it meets a root canvas, which
 * supplies the screen size, or a rectangle with no rect parent. The setters go the other way,
 * solving for sizeDelta and anchoredPosition from a wanted position, edge or size, so later
 * changes to the anchors or pivot alter what they set up.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

Canvas* RectTransform::drivingCanvas() const {
    // A rectangle under another is placed by its anchors even when it carries a canvas.
    if (Of(parent())) return nullptr;
    if (!gameObject()) return nullptr;
    Canvas* canvas = gameObject()->FirstOfKind<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

Rect RectTransform::parentRect() const {
    if (const RectTransform* p = Of(parent())) return p->rect();
    return {};
}

// Finds the point anchoredPosition is measured from: the pivot's place within the anchor box. A
// parent spanning -100 to 100 with anchors 0 and 1 and pivot 0.25 gives -50.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 aMin{pr.x + pr.width * anchorMin.x, pr.y + pr.height * anchorMin.y};
    Vector2 aMax{pr.x + pr.width * anchorMax.x, pr.y + pr.height * anchorMax.y};
    return {aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
}

Rect RectTransform::rect() const {
    if (Canvas* canvas = drivingCanvas()) {
        float sf = canvas->scaleFactor();
        Vector2 s{static_cast<float>(Screen::width()) / sf, static_cast<float>(Screen::height()) / sf};
        // A 1920 wide screen at scale factor 2 gives width 960 from x -480; localScale() and
        // localPosition() then put the left edge at -480 * 2 + 960 = 0 pixels.
        return {-0.5f * s.x, -0.5f * s.y, s.x, s.y};
    }
    Rect pr = parentRect();
    // In a 400 wide parent, anchors 0.25 and 0.75 with sizeDelta -20 give 400 * 0.5 - 20 = 180.
    Vector2 s{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
              pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const {
    if (drivingCanvas())
        return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.f};
    if (!Of(parent())) return Transform::localPosition();
    Vector2 ref = AnchorReference(parentRect());
    return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    if (!Of(parent())) {
        // Without a rect parent the anchors have nothing to stand on: a plain position.
        Transform::SetLocalPosition(p);
        // localPosition() reads the base class's value in this case; these copies keep
        // anchoredPosition3D() in agreement with it.
        anchoredPosition = {p.x, p.y};
        z_ = p.z;
        return;
    }
    Vector2 ref = AnchorReference(parentRect());
    anchoredPosition = {p.x - ref.x, p.y - ref.y};
    z_ = p.z;
    OnLocalTransformChanged();
}

Vector3 RectTransform::localScale() const {
    if (Canvas* canvas = drivingCanvas()) {
        float sf = canvas->scaleFactor();
        return {sf, sf, 1.f};
    }
    return Transform::localScale();
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    anchoredPosition = {p.x, p.y};
    z_ = p.z;
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.f - pivot.x), anchoredPosition.y + sizeDelta.y * (1.f - pivot.y)};
}

// Moves the lower-left corner while the upper-right stays put. On one axis with size 100, position
// 0 and pivot 0.5, moving the minimum from -50 to -30 gives size 80 and position 10, so the
// maximum is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 d = value - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vector2{d.x * (1.f - pivot.x), d.y * (1.f - pivot.y)};
}

// The mirror case: the size grows by d and the pivot shifts by its share of d, which leaves
// offsetMin() unchanged.
void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 d = value - offsetMax();
    sizeDelta += d;
    anchoredPosition += Vector2{d.x * pivot.x, d.y * pivot.y};
}

// Solves rect()'s size formula for sizeDelta: size 300 in a 400 wide parent with anchors 0 and 1
// stores -100. With anchors apart, a later parent resize changes the size again.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromMax = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromMax ? 1.f : 0.f;
    if (vertical) {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        // Top edge, inset 10, size 40 and pivot 0.5 give -10 - 20 = -30, which puts the object's
        // top 10 below the parent's.
        anchoredPosition.y = fromMax ? -inset - size * (1.f - pivot.y) : inset + size * pivot.y;
    } else {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        anchoredPosition.x = fromMax ? -inset - size * (1.f - pivot.x) : inset + size * pivot.x;
    }
}

void RectTransform::GetLocalCorners(Vector3* corners) const {
    Rect r = rect();
    corners[0] = {r.x, r.y, 0.f};
    corners[1] = {r.x, r.y + r.height, 0.f};
    corners[2] = {r.x + r.width, r.y + r.height, 0.f};
    corners[3] = {r.x + r.width, r.y, 0.f};
}

void RectTransform::GetWorldCorners(Vector3* corners) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Takes the extremes of all four corners, since rotation or a negative scale can make any of
    // them the lowest or highest.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The rectangle now matches the parent's whatever the pivot, which is left as it was.
void RectTransform::Stretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {};
    sizeDelta = {};
}

} // namespace engine
