/*
 * Renders small interface scenes through SDL and judges them by the pixels of the finished frame.
 * A test builds a canvas with one or two graphics centred on it, calls Frame, and then reads
 * single points or counts inked pixels in a region. The checks take (100, 100) as the centre, with
 * rows counted from the top. Several tests change a field on the same graphic and call Frame
 * again, so they also depend on the new state being picked up. Text is judged by amounts and
 * regions of ink rather than by exact glyph shapes.
 */
#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/backend/sdl/SdlTextDrawing.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlCanvasDrawingTest : public test::SdlDrawingTest {
protected:
    // Returns the canvas's transform, ready to be the parent of graphics. The cast relies on
    // CreateUIObject giving its objects a RectTransform.
    RectTransform* MakeCanvas() {
        GameObject* go = CreateUIObject("Canvas");
        go->AddComponent<Canvas>();
        return static_cast<RectTransform*>(go->transform());
    }

    // A centred interface rectangle of the given size.
    template <class T>
    T* MakeGraphic(const std::string& name, Transform* parent, Vector2 size) {
        GameObject* go = CreateUIObject(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->sizeDelta = size;
        return go->AddComponent<T>();
    }
};

// Compares red, green and blue within the tolerance; alpha is not looked at.
void ExpectNear(Rgba8 got, Rgba8 want, int tolerance, const std::string& where) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

TEST_F(SdlCanvasDrawingTest, HalfFilledImageInksOnlyItsFilledHalf) {
    RectTransform* canvas = MakeCanvas();
    struct Case {
        FillMethod method;
        int origin;
        // One point in the middle of each half. The 120-pixel image spans 40 to 160, so 60 and 140
        // lie well inside it on either side of the centre at 100.
        Vector2 inked, blank;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, OriginHorizontal::Left, {60, 100}, {140, 100}},
        {FillMethod::Horizontal, OriginHorizontal::Right, {140, 100}, {60, 100}},
        {FillMethod::Vertical, OriginVertical::Bottom, {100, 140}, {100, 60}}, // rows from the top
        {FillMethod::Radial360, Origin360::Bottom, {60, 100}, {140, 100}}, // clockwise from the bottom: the left half
    };
    auto* image = MakeGraphic<Image>("fill", canvas, {120, 120});
    image->type = Image::Type::Filled;
    image->fillAmount = 0.5f;
    image->color = Color{1, 1, 0, 1};
    for (const auto& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        const PixelBuffer f =
            Frame("fill-" + std::to_string(static_cast<int>(c.method)) + "-" + std::to_string(c.origin));
        const std::string where =
            "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin);
        ExpectNear(f.At(static_cast<int>(c.inked.x), static_cast<int>(c.inked.y)), {255, 255, 0, 255}, 1,
                   where + " inked");
        ExpectNear(f.At(static_cast<int>(c.blank.x), static_cast<int>(c.blank.y)), {0, 0, 0, 255}, 0, where + " blank");
    }
}

TEST_F(SdlCanvasDrawingTest, CanvasGroupAlphaHalvesTheColour) {
    RectTransform* canvas = MakeCanvas();
    auto* image = MakeGraphic<Image>("img", canvas, {100, 100});
    image->color = Color{1, 1, 1, 1};
    ExpectNear(Frame("group-full").At(100, 100), {255, 255, 255, 255}, 0, "opaque");
    // White at half alpha over black comes to 127.5 a channel, and the tolerance of 2 covers
    // rounding.
    image->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    ExpectNear(Frame("group-half").At(100, 100), {128, 128, 128, 255}, 2, "half alpha over black");
}

TEST_F(SdlCanvasDrawingTest, MaskClipsChildrenToItsRectangle) {
    RectTransform* canvas = MakeCanvas();
    auto* viewport = MakeGraphic<Image>("viewport", canvas, {60, 60});
    // The mask's own image is not drawn, yet its rectangle must still clip.
    viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // The content spans 10 to 190 and the viewport 70 to 130. The point (100, 20) is therefore
    // covered by the content and can only be black through clipping.
    auto* content = MakeGraphic<Image>("content", viewport->transform(), {180, 180});
    content->color = Color{0, 1, 0, 1};
    const PixelBuffer f = Frame("mask");
    ExpectNear(f.At(100, 100), {0, 255, 0, 255}, 0, "inside the mask");
    ExpectNear(f.At(100, 20), {0, 0, 0, 255}, 0, "outside the mask");
}

TEST_F(SdlCanvasDrawingTest, RawImageShowsItsUvRectangle) {
    RectTransform* canvas = MakeCanvas();
    auto* raw = MakeGraphic<RawImage>("raw", canvas, {100, 100});
    // Columns 0 to 15 are red and 16 to 31 blue, so the colour shows which half of the texture was
    // sampled.
    auto pixels = std::make_shared<PixelBuffer>(32, 8);
    for (int y = 0; y < pixels->height; ++y)
        for (int x = 0; x < pixels->width; ++x)
            pixels->At(x, y) = x < 16 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255};
    raw->texture = pixels;
    raw->uvRect = Rect(0.5f, 0, 0.5f, 1); // the right half only
    const PixelBuffer f = Frame("raw-uv");
    // The graphic spans 50 to 150. With the whole texture shown, x = 70 would be red; blue at both
    // points means the right half was stretched across.
    EXPECT_GT(f.At(70, 100).b, 200);
    EXPECT_GT(f.At(130, 100).b, 200);
}

TEST_F(SdlCanvasDrawingTest, RotatedImageTurnsWithItsTransform) {
    RectTransform* canvas = MakeCanvas();
    auto* bar = MakeGraphic<Image>("bar", canvas, {160, 20});
    // Unturned, the bar covers columns 20 to 180 and rows 90 to 110. The quarter turn swaps these,
    // so (100, 30) gains ink and (30, 100) loses it.
    bar->transform()->SetLocalEulerAngles({0, 0, 90});
    const PixelBuffer f = Frame("rotated");
    EXPECT_GT(f.At(100, 30).r, 200) << "a vertical bar now";
    EXPECT_EQ(f.At(30, 100).r, 0);
}

// Counts the pixels that satisfy the test in a rectangle whose right and bottom edges are
// excluded. The bounds are clamped to the buffer, so a region may reach past it, and an empty one
// gives 0.
int Ink(const PixelBuffer& p, int x0, int y0, int x1, int y1, bool (*is)(Rgba8)) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) n += is(p.At(x, y)) ? 1 : 0;
    return n;
}
// One strong channel is enough, so coloured ink counts as well as white.
bool Bright(Rgba8 c) { return c.r > 128 || c.g > 128 || c.b > 128; }
// Reddish and Whitish cannot both hold, as they want green below 80 and above 150. Faint edge
// pixels may count as neither.
bool Reddish(Rgba8 c) { return c.r > 150 && c.g < 80 && c.b < 80; }
bool Whitish(Rgba8 c) { return c.r > 150 && c.g > 150 && c.b > 150; }

TEST_F(SdlCanvasDrawingTest, EveryFontSetInksInsideItsLabelsRectangle) {
    RectTransform* canvas = MakeCanvas();
    const std::pair<const char*, const char*> cases[] = {
        {"MainFont", "Hello"},
        {"MainFont", "Привет"},
        {"Thai", "สวัสดี"},
        {"Japanese", "こんにちは"},
        {"Korean", "안녕하세요"},
        {"ChineseSimplified", "你好世界"},
        {"ChineseTraditional", "你好世界"},
    };
    auto* label = MakeGraphic<TextLabel>("label", canvas, {160, 40});
    label->fontSize = 24;
    label->alignment = TextAlignmentOptions::Center;
    for (const auto& [fontSet, text] : cases) {
        label->font = fontSet;
        label->text = text;
        const PixelBuffer f = Frame(std::string("label-") + fontSet);
        // The label's rectangle: 160 x 40 around the centre (rows from the top).
        EXPECT_GT(Ink(f, 20, 80, 180, 120, Bright), 80) << fontSet;
        // Leaves two rows of slack above and below the label, whose own rows are 80 to 119, for
        // soft glyph edges.
        EXPECT_EQ(Ink(f, 0, 0, 200, 78, Bright) + Ink(f, 0, 122, 200, 200, Bright), 0) << fontSet << ": ink outside";
    }
}

TEST_F(SdlCanvasDrawingTest, RichTextColoursAndVisibleCharacters) {
    RectTransform* canvas = MakeCanvas();
    auto* label = MakeGraphic<TextLabel>("label", canvas, {200, 60});
    label->fontSize = 30;
    label->alignment = TextAlignmentOptions::Left;
    label->text = "<color=#ff0000>MMM</color>MMM";
    PixelBuffer f = Frame("rich");
    // The red letters are sought left of column 60 and the white ones from column 80. The gap
    // keeps the exact place of the change out of the test.
    EXPECT_GT(Ink(f, 0, 70, 60, 130, Reddish), 40) << "the coloured part is red";
    EXPECT_EQ(Ink(f, 0, 70, 60, 130, Whitish), 0);
    EXPECT_GT(Ink(f, 80, 70, 200, 130, Whitish), 40) << "the rest keeps the label's white";
    // The limit counts shown letters and not the characters of the colour tag, so 3 leaves just
    // the red ones.
    label->maxVisibleCharacters = 3;
    f = Frame("rich-visible");
    EXPECT_EQ(Ink(f, 80, 70, 200, 130, Whitish), 0) << "only the first three show";
}

TEST_F(SdlCanvasDrawingTest, InlineIconsDrawTheirSprite) {
    // The name joins the label's sprite asset and the tag's number: "icons" with <sprite=0> leads
    // to "icons/0".
    Resources::Register<Sprite>("icons/0", Sprite::Create("green", PixelBuffer(16, 16, {0, 255, 0, 255})));
    RectTransform* canvas = MakeCanvas();
    auto* label = MakeGraphic<TextLabel>("label", canvas, {200, 60});
    label->fontSize = 40;
    label->alignment = TextAlignmentOptions::Center;
    label->spriteAsset = "icons";
    label->text = "<sprite=0>";
    const PixelBuffer f = Frame("icon");
    EXPECT_GT(Ink(f, 60, 60, 140, 140, [](Rgba8 c) { return c.g > 200 && c.r < 50; }), 200);
}

TEST_F(SdlCanvasDrawingTest, OutlinedMaterialDrawsADarkRimAroundLightText) {
    RectTransform* canvas = MakeCanvas();
    // A mid-grey backdrop is needed because on black every blank pixel would count as dark. Over
    // grey, blends with light text stay well above the limit of 40, so dark pixels can only come
    // from the outline.
    canvas->gameObject()->AddComponent<Image>()->color = Color{0.5f, 0.5f, 0.5f, 1};
    auto* label = MakeGraphic<TextLabel>("label", canvas, {200, 80});
    label->fontSize = 48;
    label->alignment = TextAlignmentOptions::Center;
    label->text = "O";
    const auto dark = [](Rgba8 c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    EXPECT_EQ(Ink(Frame("plain"), 0, 0, 200, 200, dark), 0);
    label->fontMaterialIndex = SdlTextDrawing::kOutlineMaterial;
    EXPECT_GT(Ink(Frame("outlined"), 0, 0, 200, 200, dark), 50);
}

TEST_F(SdlCanvasDrawingTest, LabelsTurnAndGrowWithTheirTransform) {
    RectTransform* canvas = MakeCanvas();
    auto* label = MakeGraphic<TextLabel>("label", canvas, {180, 40});
    label->fontSize = 24;
    label->alignment = TextAlignmentOptions::Center;
    // A row of narrow letters makes a run far wider than it is tall, so a quarter turn clearly
    // moves the ink.
    label->text = "IIIIIIII";
    const auto bright = [](Rgba8 c) { return c.r > 128; };
    // Upright: a wide, flat run of ink.
    PixelBuffer f = Frame("label-upright");
    // Looks above the text in the middle columns, where the turned label will have ink.
    EXPECT_EQ(Ink(f, 90, 0, 110, 80, bright), 0);
    EXPECT_GT(Ink(f, 20, 85, 180, 115, bright), 100);
    // A quarter turn stands it up.
    label->transform()->SetLocalEulerAngles({0, 0, 90});
    f = Frame("label-turned");
    EXPECT_GT(Ink(f, 85, 20, 115, 180, bright), 100);
    // The areas left and right of the middle held the ends of the upright line and must now be
    // empty.
    EXPECT_EQ(Ink(f, 0, 90, 60, 110, bright) + Ink(f, 140, 90, 200, 110, bright), 0);
    // Twice the scale: twice the ink's height.
    label->transform()->SetLocalEulerAngles({0, 0, 0});
    // The rotation has been reset first, so the rows measured below reflect the scale alone.
    label->transform()->SetLocalScale({2, 2, 1});
    f = Frame("label-grown");
    // First and last rows with ink, found by testing strips one row high; -1 means none has been
    // seen yet. If the label drew nothing, the difference would be 0 and the check would fail.
    int top = -1, bottom = -1;
    for (int y = 0; y < f.height; ++y) {
        if (Ink(f, 0, y, f.width, y + 1, bright) > 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    }
    EXPECT_GT(bottom - top, 28) << "glyphs about 34 pixels tall at size 48";
}

} // namespace
} // namespace engine
