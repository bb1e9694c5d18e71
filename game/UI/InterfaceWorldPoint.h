#pragma once
// The world point (z 0) under the middle of an interface rectangle of an overlay canvas, whose
// world units are screen pixels: where a flight to or from an interface element starts or lands.
#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
}

namespace game {

engine::Vector3 InterfaceWorldPoint(const engine::RectTransform* rect);

} // namespace game
