/*
 * Works out a grid's cell size once at start from an ancestor's rectangle and the screen's shape.
 */
#include "framework/Layout/Calcule.h"

#include "engine/core/Screen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include "framework/Layout/AutoHeight.h"

namespace fw {

engine::Vector2 Calcule::CellSize(float width, float height, bool landscape, const engine::GridLayoutGroup& grid) {
    const auto& p = grid.padding;
    // Spacing and padding come off after the halving: in landscape, width 1920 with spacing 10 and
    // paddings of 20 gives 960 - 50 = 910.
    float w = (landscape ? width * 0.5f : width) - (grid.spacing.x + static_cast<float>(p.left + p.right));
    float h = (landscape ? height : height * 0.5f) - (grid.spacing.y + static_cast<float>(p.top + p.bottom));
    return {w, h};
}

void Calcule::Start() {
    engine::RectTransform* rect = AutoHeight::RectAtOrAbove(transform(), 3);
    if (rect == nullptr || !Grid) return;
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    Grid->cellSize = CellSize(rect->rect().width, rect->rect().height, landscape, *Grid);
}

} // namespace fw
