/*
 * Checks how rectangles under a canvas turn into screen positions, from the canvas's own scale
 * down to nested boxes, reparenting and hit tests. The tests write anchors, pivot, anchored
 * position and size, then read rectangles and positions straight back without stepping a frame, so
 * the results have to follow from the current values at each read. Local rectangles are in canvas
 * units and measured from the pivot, while world rectangles are in screen pixels with the origin
 * at the bottom left. Tests that don't add the scaler run on a 540x960 canvas where one unit is
 * one pixel.
 */
#include "engine/core/Screen.h"
#include "engine/ui/RectTransformUtility.h"

#include "UiFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public test::UiTest {
protected:
    // On the default 540x960 screen both ratios to the reference are 0.5, so the factor is 0.5
    // whatever the match is. The match only matters once a test changes the screen's proportions.
    void UseReferenceScaler(float match) {
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080.f, 1920.f};
        scaler->matchWidthOrHeight = match;
    }
};

void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.xMin(), x0, 1e-3f);
    EXPECT_NEAR(r.yMin(), y0, 1e-3f);
    EXPECT_NEAR(r.xMax(), x1, 1e-3f);
    EXPECT_NEAR(r.yMax(), y1, 1e-3f);
}

TEST_F(RectTransformTest, RootCanvasIsTheScreenDividedByTheScaleFactor) {
    UseReferenceScaler(0.5f);
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    ExpectRect(canvasRect()->rect(), -540.f, -960.f, 540.f, 960.f);
    ExpectRect(canvasRect()->worldRect(), 0.f, 0.f, 540.f, 960.f);
}

// The blend is made on the logarithms of the two ratios. At 1080x960 the width ratio is 1 and the
// height ratio 0.5, so a match of 0.5 gives 2^(0.5 * 0 + 0.5 * -1) = 0.7071, where a plain average
// would give 0.75.
TEST_F(RectTransformTest, ScaleFactorBlendsWidthAndHeightLogarithmically) {
    struct Case {
        int w, h;
        float match, factor;
    };
    const Case cases[] = {
        {540, 960, 0.f, 0.5f},  {540, 960, 1.f, 0.5f},          {1080, 960, 0.f, 1.f},
        {1080, 960, 1.f, 0.5f}, {1080, 960, 0.5f, 0.70710678f},
    };
    UseReferenceScaler(0.f);
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    }
}

// Expected rectangles are worked out in the 1080x1920 canvas and then halved. For "stretch" the
// size is 1080 - 40 by 1920 - 60, centred on (530, 950), which spans 10..1050 by 20..1880 and
// lands on 5..525 by 10..940 pixels.
TEST_F(RectTransformTest, AnchoringUnderAScaledCanvas) {
    UseReferenceScaler(0.5f);
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Rect world; // expected screen rectangle
    };
    const Case cases[] = {
        // Stretch with insets 10,20 at the bottom left and 30,40 at the top right (canvas units).
        {"stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-10.f, -10.f},
         {-40.f, -60.f},
         Rect::MinMaxRect(5.f, 10.f, 525.f, 940.f)},
        // A point anchor in the top right corner, pivot in its own top right.
        {"top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10.f, -10.f},
         {100.f, 50.f},
         Rect::MinMaxRect(485.f, 930.f, 535.f, 955.f)},
        // Centred.
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {200.f, 100.f},
         Rect::MinMaxRect(220.f, 455.f, 320.f, 505.f)},
        // Stretched horizontally along the bottom, 80 high.
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 80.f}, Rect::MinMaxRect(0.f, 0.f, 540.f, 40.f)},
    };
    for (const auto& c : cases) {
        auto* rt = Box(c.name, nullptr, c.pos, c.size);
        // Box has already written position and size; changing the anchors afterwards leaves those
        // numbers as they are and changes what they are measured from.
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        SCOPED_TRACE(c.name);
        ExpectRect(rt->worldRect(), c.world.xMin(), c.world.yMin(), c.world.xMax(), c.world.yMax());
    }
}

// With full stretch anchors the offsets are insets from the parent's corners, so the upper ones
// are negative: 540 - 30 = 510 and 960 - 40 = 920.
TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    auto* rt = Box("panel", nullptr, {}, {});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->SetOffsetMin({10.f, 20.f});
    rt->SetOffsetMax({-30.f, -40.f});
    EXPECT_EQ(rt->offsetMin(), Vector2(10.f, 20.f));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30.f, -40.f));
    ExpectRect(rt->worldRect(), 10.f, 20.f, 510.f, 920.f);

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.f);
    EXPECT_NEAR(rt->rect().width, 100.f, 1e-4f);
    // Between stretched anchors sizeDelta is the difference from the parent's width: 100 - 540 =
    // -440.
    EXPECT_NEAR(rt->sizeDelta.x, -440.f, 1e-4f);
}

TEST_F(RectTransformTest, ParentResizeIsSeenAtOnce) {
    auto* parent = Box("parent", nullptr, {}, {200.f, 200.f});
    auto* child = Box("child", parent, {}, {});
    child->Stretch();
    child->SetOffsetMin({10.f, 10.f});
    child->SetOffsetMax({-10.f, -10.f});
    EXPECT_NEAR(child->rect().width, 180.f, 1e-4f);
    // No layout call or frame follows: the child's next read gives 400 - 20 = 380 by 100 - 20 =
    // 80.
    parent->sizeDelta = {400.f, 100.f};
    EXPECT_NEAR(child->rect().width, 380.f, 1e-4f);
    EXPECT_NEAR(child->rect().height, 80.f, 1e-4f);
    Screen::SetResolution(1080, 1920);
    auto* full = Box("full", nullptr, {}, {});
    full->Stretch();
    ExpectRect(full->worldRect(), 0.f, 0.f, 1080.f, 1920.f);
}

TEST_F(RectTransformTest, PositionsRoundTripThroughWorldSpace) {
    auto* a = Box("a", nullptr, {50.f, -30.f}, {100.f, 100.f});
    Vector3 world = a->position();
    EXPECT_NEAR(world.x, 320.f, 1e-3f);
    EXPECT_NEAR(world.y, 450.f, 1e-3f);

    // The anchor is the canvas centre (270, 480), so the anchored position becomes 100 - 270 =
    // -170 and 100 - 480 = -380.
    a->SetPosition({100.f, 100.f, 0.f});
    EXPECT_NEAR(a->anchoredPosition.x, -170.f, 1e-3f);
    EXPECT_NEAR(a->anchoredPosition.y, -380.f, 1e-3f);

    auto* b = Box("b", nullptr, {0.f, 200.f}, {10.f, 10.f});
    b->pivot = {0.f, 0.f};
    a->SetParent(b, true);
    EXPECT_NEAR(a->position().x, 100.f, 1e-3f);
    EXPECT_NEAR(a->position().y, 100.f, 1e-3f);
    // Under b the anchor is the middle of b's 10x10 box, at x 275, so kept.x is -175. Carried back
    // to the canvas unchanged it puts a at 270 - 175 = 95, no longer at 100.
    Vector2 kept = a->anchoredPosition;
    a->SetParent(canvasRect(), false); // keeps the local values
    EXPECT_EQ(a->anchoredPosition, kept);
    EXPECT_NEAR(a->position().x, 270.f + kept.x, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointToLocalPoint) {
    auto* rt = Box("button", nullptr, {100.f, 0.f}, {80.f, 40.f});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {370.f, 480.f}, local));
    EXPECT_NEAR(local.x, 0.f, 1e-4f);
    EXPECT_NEAR(local.y, 0.f, 1e-4f);
    // The button is centred on (370, 480) and covers 330..410 by 460..500, so the two points fall
    // just inside and just outside its right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {409.f, 499.f}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {411.f, 480.f}));
    // A zero scale flattens the box to no width, so a screen point has no single local point and
    // the conversion has to report failure.
    rt->SetLocalScale({0.f, 1.f, 1.f});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {370.f, 480.f}, local));
}

} // namespace
