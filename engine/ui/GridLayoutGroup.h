#pragma once
// Lays the children out in a grid of equal cells, filling rows (or columns) from a start corner;
// the number of columns or rows may be fixed, else as many as fit.
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float GetMin(int axis) const override;
    float GetPreferred(int axis) const override;
    float GetFlexible(int) const override { return 0.f; }
    void SetLayout(int axis) override;
    void AppendLayoutInputs(std::vector<std::uint32_t>& out) const override;

private:
    int MinCells(int axis, bool preferred) const;
};

} // namespace engine
