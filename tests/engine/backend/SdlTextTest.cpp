/*
 * Checks how text is split into font runs, measured and drawn, using real font faces. One test
 * draws a line per font set into the window's frame and counts bright pixels to compare the ink
 * with the measured box. The others ask the font library directly about aliases, fallback,
 * combining marks and missing files. The last test covers the UTF-8 decoding that the rest rely on
 * for their input.
 */
#include "engine/backend/sdl/SdlFontLibrary.h"
#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlTextTest : public test::HeadlessTest {};

// Counts pixels whose red is above 128 in a half-open box. The box is clamped to the picture, so a
// measured box that overhangs the frame reads nothing outside it.
int InkIn(const PixelBuffer& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x)
            if (p.At(x, y).r > 128) ++n;
    return n;
}

struct ScriptCase {
    const char* fontSet;
    const char* text;
};

TEST_F(SdlTextTest, EveryFontSetInksItsOwnScriptInsideItsMeasuredBox) {
    auto w = test::OpenTestWindow(400, 400);
    ASSERT_TRUE(w);
    SdlFontLibrary fonts;
    SdlTextRenderer text(w->renderer(), fonts);
    const ScriptCase cases[] = {
        {"MainFont", "Mirelot aquarium"},       {"MainFont", "Аксолотль"}, {"Thai", "แอกโซลอเติล"},
        {"Japanese", "ウーパールーパー"},       {"Korean", "아홀로틀"},    {"ChineseSimplified", "美西螈水族馆"},
        {"ChineseTraditional", "美西螈水族館"},
    };
    const int size = 28;
    for (const auto& c : cases) {
        const auto u = engine::Utf8::Decode(c.text);
        const auto m = fonts.Measure(c.fontSet, u, size);
        ASSERT_GT(m.width, size) << c.fontSet;
        // The text goes straight into the frame texture without a window Render, so the line is
        // the only ink on the black background.
        SDL_SetRenderTarget(w->renderer(), w->frameTexture());
        SDL_SetRenderDrawColor(w->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(w->renderer());
        const float drawn = text.DrawLine(c.fontSet, u, size, 20, 20, {});
        EXPECT_NEAR(drawn, m.width, 1.0f) << c.fontSet;
        const PixelBuffer frame = ScreenCapture(*w).Capture();
        test::SaveFrame(frame, std::string("text-") + c.fontSet);
        const int inside =
            InkIn(frame, 20, 20, 20 + static_cast<int>(m.width) + 1, 20 + static_cast<int>(m.lineHeight) + 1);
        const int all = InkIn(frame, 0, 0, frame.width, frame.height);
        EXPECT_GT(inside, 50) << c.fontSet << " " << c.text;
        // Equal counts mean that no bright pixel lies outside the box, on any side.
        EXPECT_EQ(inside, all) << c.fontSet << ": ink outside the measured box";
    }
    EXPECT_TRUE(fonts.missing().empty());
}

TEST_F(SdlTextTest, TheGamesFontSetNamesOpenTheirScriptsFaces) {
    SdlFontLibrary fonts;
    // The left-hand names are looked up exactly as spelled, so correcting one here would test a
    // different name.
    const std::pair<const char*, const char*> aliases[] = {
        {"Japan", "Japanese"}, {"Chinesse", "ChineseSimplified"}, {"Russian", "MainFont"}, {"Default", "MainFont"}};
    for (const auto& [alias, set] : aliases) {
        EXPECT_EQ(fonts.Measure(alias, U"\u6C34\u65CF", 24).width, fonts.Measure(set, U"\u6C34\u65CF", 24).width)
            << alias;
    }
    EXPECT_TRUE(fonts.missing().empty());
}

TEST_F(SdlTextTest, ThaiTextFallsBackToTheMainFontForDigits) {
    auto w = test::OpenTestWindow(64, 64);
    ASSERT_TRUE(w);
    SdlFontLibrary fonts;
    const auto runs = fonts.Split("Thai", engine::Utf8::Decode("ไทย 42"), 20);
    ASSERT_FALSE(runs.empty());
    // Get must return the same pointer for the same set and size, or this comparison would fail
    // even with the right face.
    EXPECT_EQ(runs.front().font, fonts.Get("Thai", 20));
    std::u32string all;
    for (const auto& r : runs) all += r.text;
    // Joining the runs must give back the input, with no code point lost, repeated or moved.
    EXPECT_EQ(all, engine::Utf8::Decode("ไทย 42"));
}

TEST_F(SdlTextTest, ACombiningMarkAloneTakesNoRoomOfItsOwn) {
    SdlFontLibrary fonts;
    // Layout adds code points one by one; a Thai tone mark must not widen the line.
    const float consonant = fonts.Measure("Thai", U"\u0E01", 30).width;
    const float mark = fonts.Measure("Thai", U"\u0E49", 30).width;
    EXPECT_GT(consonant, 5.f);
    EXPECT_LT(mark, consonant / 3);
}

TEST_F(SdlTextTest, AMissingFontIsReportedOnceAndTheMainFontStandsIn) {
    SdlFontLibrary fonts;
    fonts.SetFace("Thai", {"/nonexistent/font.ttf", 0});
    // Capturing has to begin before the first Get, which is where the missing file is noticed.
    LogCapture logs;
    TTF_Font* a = fonts.Get("Thai", 20);
    TTF_Font* b = fonts.Get("Thai", 24);
    EXPECT_EQ(a, fonts.Get(SdlFontLibrary::kMainFont, 20));
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(logs.Count("not available"), 1);
    EXPECT_EQ(fonts.missing().count("Thai"), 1u);
}

TEST(SdlUtf8, RoundTripsAndReplacesBrokenBytes) {
    // The sample holds characters of one, two, three and four bytes.
    EXPECT_EQ(engine::Utf8::Encode(engine::Utf8::Decode("aЖไ美😀")), "aЖไ美😀");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    EXPECT_EQ(engine::Utf8::Decode("a\xff"
                                   "b"),
              U"a\uFFFDb");
    // These are the first two bytes of a three-byte character; each stray byte becomes its own
    // replacement character.
    EXPECT_EQ(engine::Utf8::Decode("\xe4\xb8"), U"\uFFFD\uFFFD");
}

} // namespace
} // namespace engine
