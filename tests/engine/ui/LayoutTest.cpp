/*
 * Builds small trees of boxes, runs a layout pass and compares the resulting sizes and positions
 * with values worked out by hand. All tests but the fitter's force the pass on the root of their
 * tree, after the group's fields and the children are set, since the pass works from what it finds
 * then. The fitter test leaves the work to the pass of an ordinary frame. Positions are measured
 * from the parent's top left corner, so padding and spacing can be added up directly.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "UiFixture.h"

using namespace engine;

namespace {

class LayoutTest : public test::UiTest {
protected:
    // The child's rectangle relative to the parent's top-left corner, y growing downwards.
    static Rect FromTopLeft(RectTransform* parent, RectTransform* child) {
        Rect p = parent->worldRect(), c = child->worldRect();
        // World y grows upwards, so the child's top is subtracted from the parent's: with tops at
        // 300 and 295 the result is 5.
        return {c.xMin() - p.xMin(), p.yMax() - c.yMax(), c.width, c.height};
    }
    static void ExpectBox(const Rect& r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.x, x, 1e-3f);
        EXPECT_NEAR(r.y, y, 1e-3f);
        EXPECT_NEAR(r.width, w, 1e-3f);
        EXPECT_NEAR(r.height, h, 1e-3f);
    }
    // The box starts at 10 by 10, so any other size found later was set by the layout. A flexible
    // width of -1 claims no share of spare room.
    RectTransform* Child(RectTransform* parent, const char* name, float prefW, float prefH, float flexW = -1.f) {
        auto* rt = Box(name, parent, {}, {10.f, 10.f});
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->preferredWidth = prefW;
        e->preferredHeight = prefH;
        e->flexibleWidth = flexW;
        return rt;
    }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingAndSpacing) {
    auto* panel = Box("panel", nullptr, {}, {200.f, 300.f});
    auto* g = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The inner width is 200 - 10 - 20 = 170, which both
    // children get although they prefer 50 and 80.
    g->padding = {10, 20, 5, 0};
    g->spacing = 4.f;
    g->childForceExpandHeight = false;
    auto* a = Child(panel, "a", 50.f, 30.f);
    auto* b = Child(panel, "b", 80.f, 40.f);
    // Large on purpose: if an inactive child were counted, its 400 and one more gap would show in
    // the preferred height.
    auto* hidden = Child(panel, "hidden", 80.f, 400.f);
    hidden->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Width is stretched over the inner width (force expand width), heights are preferred.
    ExpectBox(FromTopLeft(panel, a), 10.f, 5.f, 170.f, 30.f);
    // The 39 is the top padding 5, the first child's 30 and the gap of 4.
    ExpectBox(FromTopLeft(panel, b), 10.f, 39.f, 170.f, 40.f);
    // Axis 1 is the vertical one. Two visible children have one gap between them, which gives 79.
    EXPECT_NEAR(g->GetPreferred(1), 5.f + 30.f + 4.f + 40.f, 1e-4f);
}

TEST_F(LayoutTest, HorizontalGroupAlignmentAndFlexibleShares) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        bool expand;
        float flexA, flexB;
        // The children and the gap need 60 + 10 + 90 = 160, leaving 140. Centring starts at half
        // of that, 70, and right alignment at 140. Forced expansion adds 70 to each child, giving
        // 130 and 160; shares of 1:3 add 35 and 105, giving 95 and 195. The last value is the
        // first child's top: of the 80 free above its 20, middle takes 40 and lower all 80.
        float ax, aw, bx, bw, ay;
    };
    // Group 300x100, children preferred 60x20 and 90x30, spacing 10, no padding.
    const Case cases[] = {
        {"left, no expand", TextAnchor::UpperLeft, false, -1.f, -1.f, 0.f, 60.f, 70.f, 90.f, 0.f},
        {"centre, no expand", TextAnchor::MiddleCenter, false, -1.f, -1.f, 70.f, 60.f, 140.f, 90.f, 40.f},
        {"right, no expand", TextAnchor::LowerRight, false, -1.f, -1.f, 140.f, 60.f, 210.f, 90.f, 80.f},
        // Surplus 140 shared equally by forced expansion.
        {"expand", TextAnchor::UpperLeft, true, -1.f, -1.f, 0.f, 130.f, 140.f, 160.f, 0.f},
        // Surplus shared 1:3.
        {"flexible 1:3", TextAnchor::UpperLeft, false, 1.f, 3.f, 0.f, 95.f, 105.f, 195.f, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = Box(c.name, nullptr, {}, {300.f, 100.f});
        auto* g = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        g->spacing = 10.f;
        g->childAlignment = c.alignment;
        g->childForceExpandWidth = c.expand;
        // Without this the children would be stretched in height and the vertical alignment could
        // not be seen.
        g->childForceExpandHeight = false;
        auto* a = Child(row, "a", 60.f, 20.f, c.flexA);
        auto* b = Child(row, "b", 90.f, 30.f, c.flexB);
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        Rect ra = FromTopLeft(row, a), rb = FromTopLeft(row, b);
        ExpectBox(ra, c.ax, c.ay, c.aw, 20.f);
        EXPECT_NEAR(rb.x, c.bx, 1e-3f);
        EXPECT_NEAR(rb.width, c.bw, 1e-3f);
    }
}

TEST_F(LayoutTest, HorizontalGroupShrinksBetweenMinAndPreferred) {
    auto* row = Box("row", nullptr, {}, {100.f, 50.f});
    auto* g = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    g->childForceExpandWidth = false;
    auto* a = Child(row, "a", 80.f, 10.f);
    auto* b = Child(row, "b", 80.f, 10.f);
    // The minimums differ so that the two children have different room to shrink, 60 and 40.
    a->gameObject()->GetComponent<LayoutElement>()->minWidth = 20.f;
    b->gameObject()->GetComponent<LayoutElement>()->minWidth = 40.f;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Room 100 between totals 60 and 160: 40% of the way from min to preferred.
    EXPECT_NEAR(a->rect().width, 20.f + 0.4f * 60.f, 1e-3f);
    // The results are 44 and 56, which together fill the 100 exactly.
    EXPECT_NEAR(b->rect().width, 40.f + 0.4f * 40.f, 1e-3f);
}

TEST_F(LayoutTest, ChildrenNotControlledKeepTheirSize) {
    auto* row = Box("row", nullptr, {}, {300.f, 100.f});
    auto* g = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With control off the group only places its children. These have no preferred sizes, so their
    // own rectangles decide how much room they take.
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->spacing = 5.f;
    auto* a = Box("a", row, {}, {40.f, 40.f});
    auto* b = Box("b", row, {}, {20.f, 60.f});
    // Starts at a spot that the group would not choose for a third child, so a moved child would
    // be noticed.
    auto* ignored = Box("ignored", row, {7.f, 7.f}, {20.f, 60.f});
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    ExpectBox(FromTopLeft(row, a), 0.f, 0.f, 40.f, 40.f);
    // The first child's width of 40 and the gap of 5.
    ExpectBox(FromTopLeft(row, b), 45.f, 0.f, 20.f, 60.f);
    EXPECT_EQ(ignored->anchoredPosition, Vector2(7.f, 7.f));
}

TEST_F(LayoutTest, GridPlacesCellsFromTheStartCorner) {
    // Four columns need 4 * 50 + 3 * 10 = 230 of the 245 left by the padding, and a fifth would
    // need 290. So the fifth child opens the second row, 40 + 5 lower. From the lower left the
    // rows fill upwards, which puts that second row on top at 3. With two columns it opens the
    // third row, at 93. With three columns it is the middle one of its row, so counting from the
    // right gives the same x, 65.
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Constraint constraint;
        int count;
        float lastX, lastY; // the fifth child's top-left
    };
    // Grid 250 wide, cells 50x40, spacing 10x5, padding left 5 top 3: four columns fit.
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Constraint::Flexible, 0, 5.f, 3.f + 45.f},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Constraint::Flexible, 0, 5.f, 3.f},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Constraint::FixedColumnCount, 2, 5.f, 3.f + 2 * 45.f},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Constraint::FixedColumnCount, 3, 5.f + 60.f, 3.f + 45.f},
    };
    for (const auto& c : cases) {
        auto* grid = Box("grid", nullptr, {}, {250.f, 200.f});
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->cellSize = {50.f, 40.f};
        g->spacing = {10.f, 5.f};
        g->padding = {5, 0, 3, 0};
        g->startCorner = c.corner;
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        std::vector<RectTransform*> cells;
        // The cells begin at 1 by 1, so the width of 50 checked below can only come from cellSize.
        for (int i = 0; i < 5; ++i) cells.push_back(Box("c", grid, {}, {1.f, 1.f}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        Rect last = FromTopLeft(grid, cells[4]);
        EXPECT_NEAR(last.x, c.lastX, 1e-3f) << static_cast<int>(c.constraint) << "/" << c.count;
        EXPECT_NEAR(last.y, c.lastY, 1e-3f) << static_cast<int>(c.constraint) << "/" << c.count;
        EXPECT_NEAR(last.width, 50.f, 1e-3f);
        Destroy(grid->gameObject());
        // The frame lets the destruction take effect before the next row builds its grid.
        Step();
    }
}

TEST_F(LayoutTest, FitterSizesAListToItsContent) {
    auto* list = Box("list", nullptr, {}, {200.f, 10.f});
    // With the pivot on the top edge, a change of height moves only the bottom edge, as a list
    // should grow.
    list->pivot = {0.5f, 1.f};
    auto* g = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->padding = {0, 0, 8, 8};
    g->spacing = 2.f;
    g->childForceExpandHeight = false;
    auto* fit = list->gameObject()->AddComponent<ContentSizeFitter>();
    // Only the vertical fit is set, so the width of 200 must survive. The height goes from 10 to
    // 95.
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Child(list, "row", -1.f, 25.f);
    Step(); // the frame's layout pass does it too
    EXPECT_NEAR(list->rect().height, 8.f + 25.f * 3 + 2.f * 2 + 8.f, 1e-3f);
    EXPECT_NEAR(list->rect().width, 200.f, 1e-3f);
}

TEST_F(LayoutTest, NestedGroupsReadTheirChildrensSizes) {
    auto* column = Box("column", nullptr, {}, {300.f, 400.f});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    v->childForceExpandWidth = false;
    // Made without a size, so what is measured at the end comes from the row's own children.
    auto* row = Box("row", column, {}, {});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10.f;
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false; // else the row is flexible and takes the column's height
    Child(row, "a", 40.f, 20.f);
    Child(row, "b", 60.f, 35.f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // The widths add up with the gap, 40 + 10 + 60, while across the row the taller child decides.
    // The column can size the row only after the row's group has been asked for these totals.
    EXPECT_NEAR(row->rect().width, 110.f, 1e-3f);
    EXPECT_NEAR(row->rect().height, 35.f, 1e-3f);
}

} // namespace
