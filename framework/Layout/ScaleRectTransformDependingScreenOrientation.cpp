/*
 * Sets a uniform local scale from the screen's shape, once in Awake; equal width and height count
 * as portrait.
 */
#include "framework/Layout/ScaleRectTransformDependingScreenOrientation.h"

#include "engine/core/Screen.h"

namespace fw {

void ScaleRectTransformDependingScreenOrientation::Awake() {
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    transform()->SetLocalScale(engine::Vector3::one() * (landscape ? scaleLandscape : scalePortrait));
}

} // namespace fw
