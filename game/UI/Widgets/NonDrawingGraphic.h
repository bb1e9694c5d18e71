#pragma once
// An invisible touch area: a graphic that draws nothing but still catches pointer events.
#include "engine/ui/Graphic.h"

namespace game {

class NonDrawingGraphic : public engine::Graphic {
public:
    NonDrawingGraphic() { color = engine::Color{0.f, 0.f, 0.f, 0.f}; }
};

} // namespace game
