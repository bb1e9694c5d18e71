/*
 * Picks one of two scale and local position pairs, once in Awake; a square screen counts as
 * portrait, and later rotation changes nothing.
 */
#include "framework/Layout/ChangeTransformDependingScreenOrientation.h"

#include "engine/core/Screen.h"

namespace fw {

void ChangeTransformDependingScreenOrientation::Awake() {
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    transform()->SetLocalScale(engine::Vector3::one() * (landscape ? scaleLandscape : scalePortrait));
    transform()->SetLocalPosition(landscape ? positionLandscape : positionPortrait);
}

} // namespace fw
