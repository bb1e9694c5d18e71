/*
 * Moves a content rectangle behind a view rectangle in answer to drags, the wheel, code and its
 * own motion. Bounds gives both rectangles in the view's local space, cached under a key of the
 * transforms they depend on. CalculateOffset uses them to tell how far the content is out of
 * place. Input handlers and LateUpdate work out a new anchored position and hand it to
 * SetContentAnchoredPosition, which applies the axis locks and notifies listeners. LateUpdate also
 * measures velocity during a drag, which then carries the content on after release.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <bit>
#include <cmath>
#include <typeinfo>

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Floats are stored as their bits, so comparing keys is exact and a NaN still matches itself.
void Put(std::vector<std::uint32_t>& key, float v) { key.push_back(std::bit_cast<std::uint32_t>(v)); }
void Put(std::vector<std::uint32_t>& key, Vector2 v) {
    Put(key, v.x);
    Put(key, v.y);
}
void Put(std::vector<std::uint32_t>& key, Vector3 v) {
    Put(key, v.x);
    Put(key, v.y);
    Put(key, v.z);
}
void Put(std::vector<std::uint32_t>& key, Rect r) {
    Put(key, r.position());
    Put(key, r.size());
}
void Put(std::vector<std::uint32_t>& key, const void* p) {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
    key.push_back(static_cast<std::uint32_t>(bits));
    key.push_back(static_cast<std::uint32_t>(bits >> 32));
}

// Everything t's screen placement and rectangle are worked out from, up to the root: a rect
// transform under a rect transform by its own fields and its parent's rectangle, anything else
// (the canvas on top, plain transforms) by what it answers itself. False for a transform of
// another kind, whose answers may hang on more.
bool PutChain(std::vector<std::uint32_t>& key, const Transform* t) {
    for (; t; t = t->parent()) {
        // The exact type is compared, so a class derived from RectTransform is refused too, as it
        // could override what the key relies on.
        const std::type_info& type = typeid(*t);
        const bool rect = type == typeid(RectTransform);
        if (!rect && type != typeid(Transform)) return false;
        Put(key, t);
        Put(key, t->localEulerAngles().z);
        const Transform* parent = t->parent();
        // The parent's rectangle needs no entry here, because the next turn of the loop adds the
        // fields it comes from. A rect transform without such a parent has its rectangle read
        // directly below.
        if (rect && parent && typeid(*parent) == typeid(RectTransform)) {
            const auto* rt = static_cast<const RectTransform*>(t);
            Put(key, rt->anchorMin);
            Put(key, rt->anchorMax);
            Put(key, rt->pivot);
            Put(key, rt->sizeDelta);
            Put(key, rt->anchoredPosition);
            Put(key, t->Transform::localScale());
        } else {
            Put(key, t->localPosition());
            Put(key, t->localScale());
            if (rect) {
                const auto* rt = static_cast<const RectTransform*>(t);
                Put(key, rt->rect());
                Put(key, rt->pivot);
            }
        }
    }
    key.push_back(0xFFFFFFFFu); // ends one chain
    return true;
}

} // namespace

RectTransform* ScrollRect::view() const {
    if (viewport) return viewport.Get();
    return RectTransform::Of(transform());
}

// Both pointers go in first, null or not, so assigning another content or viewport changes the
// key. On false the key is incomplete and must not be used to reuse old bounds.
bool ScrollRect::PlacementKey(std::vector<std::uint32_t>& key) const {
    key.clear();
    RectTransform* v = view();
    RectTransform* c = content.Get();
    Put(key, v);
    Put(key, c);
    return (!v || PutChain(key, v)) && (!c || PutChain(key, c));
}

// The fresh key is built in scratchKey_ and compared with the one the stored bounds were made
// from. If the placement can't be keyed, boundsKnown_ turns false and the next call works
// everything out again. Swapping the vectors keeps both allocations for reuse.
void ScrollRect::Bounds(Rect& viewBounds, Rect& contentBounds) const {
    const bool keyed = PlacementKey(scratchKey_);
    if (!(boundsKnown_ && keyed && scratchKey_ == boundsKey_)) {
        viewBounds_ = ViewBounds();
        contentBounds_ = ContentBounds();
        boundsKnown_ = keyed;
        std::swap(boundsKey_, scratchKey_);
    }
    viewBounds = viewBounds_;
    contentBounds = contentBounds_;
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = view();
    return v ? v->rect() : Rect{};
}

// Takes the content's four world corners into the view's space and boxes them, so rotated content
// counts with its enclosing upright rectangle. Without a content or a view the result is empty.
Rect ScrollRect::ContentBounds() const {
    RectTransform* v = view();
    if (!content || !v) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
    for (auto& c : corners) {
        Vector3 p = v->InverseTransformPoint(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Content smaller than the view is treated as the view's size, kept at the content's pivot.
    Rect vb = ViewBounds();
    Vector2 piv = content->pivot;
    // Splits the missing length by the pivot. Content from 0 to 60 in a view 100 high lacks 40;
    // with pivot 1 it becomes -40 to 60, so its top edge stays put.
    auto grow = [](float& lo, float& hi, float need, float pivot) {
        float size = hi - lo;
        if (size >= need) return;
        float extra = need - size;
        lo -= extra * pivot;
        hi += extra * (1.f - pivot);
    };
    grow(x0, x1, vb.width, piv.x);
    grow(y0, y1, vb.height, piv.y);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect vb, cb;
    Bounds(vb, cb);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float mn = At(cb.min(), axis) + At(delta, axis);
        float mx = At(cb.max(), axis) + At(delta, axis);
        float vmn = At(vb.min(), axis), vmx = At(vb.max(), axis);
        // A gap at the low edge gives a negative offset: content starting at 10 in a view starting
        // at 0 gives -10. ContentBounds makes the content at least as large as the view, so a gap
        // at one edge is enough to decide.
        if (mn > vmn)
            At(offset, axis) = vmn - mn;
        else if (mx < vmx)
            At(offset, axis) = vmx - mx;
    }
    return offset;
}

// Turns an overshoot into a smaller one that approaches viewSize but doesn't reach it, with the
// sign kept. In a view of 100, an overshoot of 100 becomes about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(overStretching);
}

float ScrollRect::NormalizedPosition(int axis) const {
    Rect vb, cb;
    Bounds(vb, cb);
    float contentSize = At(cb.size(), axis), viewSize = At(vb.size(), axis);
    float hidden = contentSize - viewSize;
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    // Otherwise, a view from 0 to 100 over content from -50 to 250 hides 200 and gives 50 / 200 =
    // 0.25.
    if (hidden <= 1e-4f) return At(vb.min(), axis) > At(cb.min(), axis) + 1e-4f ? 1.f : 0.f;
    return (At(vb.min(), axis) - At(cb.min(), axis)) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
    if (!content) return;
    Rect vb, cb;
    Bounds(vb, cb);
    float hidden = At(cb.size(), axis) - At(vb.size(), axis);
    // The inverse of NormalizedPosition: with 200 hidden and a view starting at 0, a value of 0.25
    // puts the content's low edge at -50. The value isn't clamped, so one outside 0 to 1 places
    // the content past its edge.
    float wantMin = At(vb.min(), axis) - value * hidden;
    float move = wantMin - At(cb.min(), axis);
    if (std::fabs(move) < 1e-4f) return;
    Vector2 p = content->anchoredPosition;
    At(p, axis) += move;
    SetContentAnchoredPosition(p);
    At(velocity, axis) = 0.f;
}

// The axes are set one after the other, so listeners may be called twice, the first time with y
// still at its old value.
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}

// The other methods move the content through here. A locked axis keeps its present coordinate, and
// listeners hear of a change after it is applied, so they read the new position.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    if (!content) return;
    if (!horizontal) p.x = content->anchoredPosition.x;
    if (!vertical) p.y = content->anchoredPosition.y;
    if (p == content->anchoredPosition) return;
    content->anchoredPosition = p;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !view()) return;
    pointerStartLocal_ = {};
    // The starting pointer and content positions are kept for the whole drag. OnDrag works from
    // them instead of adding up steps, so errors don't accumulate.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(view(), eventData.position, pointerStartLocal_);
    contentStartPosition_ = content ? content->anchoredPosition : Vector2{};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view(), eventData.position, local)) return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    // This brings the content exactly to its edge. The elastic branch then gives back a damped
    // part: dragged 100 past the edge of a 100 wide view, the offset is -100 and the content ends
    // about 35.5 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content || dragging_) return;
    Vector2 delta = eventData.scrollDelta;
    // Turning the wheel away from the player shows what lies above, so the content moves down.
    delta.y = -delta.y;
    // A list that scrolls one way takes either wheel axis.
    if (vertical && !horizontal) {
        // The stronger axis wins, so a mostly sideways wheel movement still scrolls a vertical
        // list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    StopMovement();
    Vector2 position = content->anchoredPosition + delta * (kUnitsPerNotch * scrollSensitivity);
    // Elastic content is stopped at the edge here as well, with no rubber stretch for the wheel.
    if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
    // Without this, the first frame of a drag after re-enabling could measure velocity from a
    // position recorded before the pause.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far out of bounds the content is right now.
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0.f && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.f) {
                // Critically damped pull back over about `elasticity` seconds.
                float speed = At(velocity, axis);
                float target = At(position, axis) + At(offset, axis);
                float smooth = std::max(0.0001f, elasticity);
                float omega = 2.f / smooth;
                float x = omega * dt;
                // Approximates exp(-x) for the spring step. With elasticity 0.1 and dt 0.02, omega
                // is 20, x is 0.4 and e about 0.67; content at rest 100 past its edge moves to
                // about 93.8.
                float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
                float change = At(position, axis) - target;
                float temp = (speed + omega * change) * dt;
                speed = (speed - omega * temp) * e;
                float next = target + (change + temp) * e;
                At(position, axis) = next;
                // Within 0.01 of the edge the spring stops and the position snaps to the target.
                // The approach would otherwise go on in ever smaller steps and keep notifying
                // listeners.
                At(velocity, axis) = std::fabs(next - target) < 0.01f ? 0.f : speed;
                if (std::fabs(next - target) < 0.01f) At(position, axis) = target;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // a speed of 1000 falls to 135 after one second however it is divided. Below 1
                // unit a second it is cut to zero so that motion ends.
                At(velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity, axis)) < 1.f) At(velocity, axis) = 0.f;
                At(position, axis) += At(velocity, axis) * dt;
            } else {
                At(velocity, axis) = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.f && hasPrev_) {
        Vector2 newVelocity = (content->anchoredPosition - prevPosition_) / dt;
        // Blends towards the measured speed instead of taking it outright, so one uneven frame
        // doesn't decide the throw. At dt 0.02 the blend factor is 0.2.
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10.f);
    }
    // Recorded outside drags too, so a drag's first measurement spans a single frame.
    prevPosition_ = content->anchoredPosition;
    hasPrev_ = true;
}

} // namespace engine
