/*
 * Keeps a number within limits and shows it by placing a fill and a handle along one axis. Presses
 * and drags go through UpdateDrag, which turns the pointer's place on the track into a fraction
 * from 0 to 1 and sets the value from it. Set stores the clamped value, redraws and then notifies,
 * so listeners find the slider already up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

// Accepts limits given in either order, and turns NaN or an infinity of either sign into the lower
// one.
float Slider::Clamp(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Clamped again on reading, so limits changed since the value was stored still hold.
float Slider::value() const { return Clamp(value_); }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    bool changed = next != value_;
    value_ = next;
    // Redrawn even when the value is the same, since the limits may have moved the fraction.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value within the limits without notifying listeners.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (fillRect) {
        Image* fillImage = fillRect->gameObject()->GetComponent<Image>();
        if (fillImage && fillImage->type == Image::Type::Filled) {
            fillImage->fillAmount = n;
        } else {
            // Other images are stretched by their anchors: at 0.25 the fill spans 0 to 0.25, or
            // 0.75 to 1 when reversed.
            Vector2 mn = fillRect->anchorMin, mx = fillRect->anchorMax;
            (a == 0 ? mn.x : mn.y) = reversed() ? 1.f - n : 0.f;
            (a == 0 ? mx.x : mx.y) = reversed() ? 1.f : n;
            fillRect->anchorMin = mn;
            fillRect->anchorMax = mx;
        }
    }
    if (handleRect) {
        Vector2 mn = handleRect->anchorMin, mx = handleRect->anchorMax;
        // Both anchors get the same point, so the handle moves along the axis without being
        // stretched.
        float p = reversed() ? 1.f - n : n;
        (a == 0 ? mn.x : mn.y) = p;
        (a == 0 ? mx.x : mx.y) = p;
        handleRect->anchorMin = mn;
        handleRect->anchorMax = mx;
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the handle's (or else the fill's) parent rectangle.
    RectTransform* track = nullptr;
    if (handleRect) track = RectTransform::Of(handleRect->parent());
    if (!track && fillRect) track = RectTransform::Of(fillRect->parent());
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, local)) return;
    Rect r = track->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0.f) return;
    // Measured from the rectangle's low edge, which depends on the pivot: with r.x -100 and width
    // 200, a local x of -50 gives 0.25. Pointers beyond the track count as its ends.
    float n = Mathf::Clamp01(((axis() == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(reversed() ? 1.f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) UpdateDrag(eventData);
}

// Lets the handle follow the pointer from the first movement.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

} // namespace engine
