/*
 * Copies layout values from one of two templates, once in Awake.
 */
#include "framework/Layout/SetRectTransformDepedingScreenOrientation.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace fw {

void SetRectTransformDepedingScreenOrientation::Awake() {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    engine::RectTransform* from = landscape ? setLandscape.Get() : setPortraitscape.Get();
    // With no rect transform of its own or no template for this orientation, the object keeps its
    // layout.
    if (own == nullptr || from == nullptr) return;
    own->anchoredPosition = from->anchoredPosition;
    own->sizeDelta = from->sizeDelta;
}

} // namespace fw
