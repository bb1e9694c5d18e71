/*
 * Reports the room a grid of equal cells needs and places the children in it. The size queries
 * turn a cell count from MinCells into a length, while SetLayout works in two passes: the
 * horizontal one only sizes the children, and the vertical one counts columns and rows from the
 * group's rectangle and sets positions on both axes. The vertical pass therefore relies on the
 * width being settled by then.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

int GridLayoutGroup::MinCells(int axis, bool preferred) const {
    int count = RectChildCount();
    int k = std::max(1, constraintCount);
    auto ceilDiv = [](int a, int b) {
        // The small subtraction keeps a quotient that rounding left just above a whole number from
        // costing an extra cell; 7 over 3 still gives 3.
        return static_cast<int>(std::ceil(static_cast<float>(a) / static_cast<float>(b) - 0.001f));
    };
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) return k;
        if (constraint == Constraint::FixedRowCount) return ceilDiv(count, k);
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum is a
        // single one.
        return preferred ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) : 1;
    }
    if (constraint == Constraint::FixedColumnCount) return ceilDiv(count, k);
    if (constraint == Constraint::FixedRowCount) return k;
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.f;
    // A row of n cells has n - 1 gaps, so one gap is added to the room before dividing: width 320
    // without padding, cells of 100 and gaps of 10 give 330 / 110, so 3 per row. Even a row that
    // is too narrow holds one.
    int perRow = std::max(
        1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                       (cellSize.x + spacing.x))));
    return ceilDiv(count, perRow);
}

// Each cell is counted with a gap and the last gap is taken off again: 3 cells of 100 with gaps of
// 10 need 320 plus padding.
float GridLayoutGroup::GetMin(int axis) const {
    int cells = MinCells(axis, false);
    if (axis == 0)
        return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(cells) -
               spacing.x;
    return static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(cells) - spacing.y;
}

// Differs from GetMin only in the column count of a flexible grid, the one case where MinCells
// looks at preferred.
float GridLayoutGroup::GetPreferred(int axis) const {
    int cells = MinCells(axis, true);
    if (axis == 0)
        return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(cells) -
               spacing.x;
    return static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(cells) - spacing.y;
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        ForEachRectChild(false, [&](RectTransform* c) {
            PlacementWatch watch(c);
            // With both anchors on the same corner, sizeDelta is the child's size itself, whatever
            // the parent's size.
            c->anchorMin = {0.f, 1.f};
            c->anchorMax = {0.f, 1.f};
            c->sizeDelta = cellSize;
        });
        return;
    }
    int count = RectChildCount();
    if (count == 0) return;
    Rect r = rt->rect();
    int k = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = k;
        // A partly filled last row counts as a row: 7 children in 3 columns take 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = k;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        auto fit = [](float room, float cell, float gap) {
            if (cell + gap <= 0.f) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY = fit(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // The corner's low bit means right and the next one lower: LowerLeft (2) gives 0 and 1, so
    // only the rows are mirrored.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (startAxis == Axis::Horizontal) {
        perMain = cellCountX;
        // Only cells in use count towards the block that gets aligned: 2 children where 5 columns
        // fit make a block 2 wide and 1 high.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, ceilDiv(count, perMain));
    } else {
        perMain = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, ceilDiv(count, perMain));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    int i = 0;
    ForEachRectChild(false, [&](RectTransform* child) {
        // With 3 cells per line, child 5 goes to column 2, row 1 when filling rows, and to column
        // 1, row 2 when filling columns.
        int px = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int py = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // Mirrors within the columns in use, not those that would fit: of 3, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
        ++i;
    });
}

// Appends every setting of this class that the sizes and positions above depend on, so a new one
// has to be added here as well.
void GridLayoutGroup::AppendLayoutInputs(std::vector<std::uint32_t>& out) const {
    LayoutGroup::AppendLayoutInputs(out);
    AppendWord(out, cellSize.x);
    AppendWord(out, cellSize.y);
    AppendWord(out, spacing.x);
    AppendWord(out, spacing.y);
    out.push_back(static_cast<std::uint32_t>(startCorner));
    out.push_back(static_cast<std::uint32_t>(startAxis));
    out.push_back(static_cast<std::uint32_t>(constraint));
    out.push_back(static_cast<std::uint32_t>(constraintCount));
}

} // namespace engine
