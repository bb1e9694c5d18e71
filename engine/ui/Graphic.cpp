/*
 * Works out a graphic's drawn colour and gives its exact hit test. Fades write a tint kept apart
 * from the public color, and drawColor() joins the two at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MaskUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

// The duration is ignored and the tint jumps to the target. Without useAlpha the tint's alpha
// stays, so an earlier CrossFadeAlpha survives.
void Graphic::CrossFadeColor(Color target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha) {
    tint_ = Color{target.r, target.g, target.b, useAlpha ? target.a : tint_.a};
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { tint_.a = alpha; }

Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::EffectiveAlpha(transform());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint)) return false;
    return MaskUtility::IsVisibleThroughMasks(transform(), screenPoint);
}

} // namespace engine
