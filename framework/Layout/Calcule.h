#pragma once
// Sizes a grid's cells to fill the container three levels up: two cells side by side in
// landscape, one above the other in portrait, less the grid's spacing and padding.
#include "engine/core/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class GridLayoutGroup;
}

namespace fw {

class Calcule : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GridLayoutGroup> Grid;

    static engine::Vector2 CellSize(float width, float height, bool landscape, const engine::GridLayoutGroup& grid);

protected:
    void Start() override;
};

} // namespace fw
