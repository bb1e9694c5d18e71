/*
 * Checks the scalar helpers of Mathf, the conversions of Color and the edge rules of Rect. Most
 * checks are single calls with literal results, and the longer ones run over tables of cases. The
 * values sit on boundaries: halves, empty ranges, inputs outside 0 to 1, touching edges and
 * negative sizes. Exact comparison is used where the result is representable, and tolerant
 * comparison for the wrapping functions.
 */
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Mathf;
using engine::Rect;
using engine::Vector2;

TEST(Mathf, RoundingHalvesGoToEven) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. A value too large for int, such
    // as 1e10, stops at the largest int.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {0.f, 0},   {1e10f, 2147483647}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        // Round returns a float and has no int limit to stop at, so the saturated case does not
        // apply to it.
        if (c.in < 1e9f) {
            EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
        }
    }
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(Mathf, ClampsAndInterpolation) {
    EXPECT_EQ(Mathf::Clamp(5.f, 0.f, 3.f), 3.f);
    EXPECT_EQ(Mathf::Clamp(-2, 0, 3), 0);
    EXPECT_EQ(Mathf::Lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.f, 10.f, 1.5f), 15.f);
    EXPECT_EQ(Mathf::InverseLerp(10.f, 20.f, 15.f), 0.5f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(10.f, 10.f, 15.f), 0.f);
    EXPECT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    // A step never passes the target: 9 + 3 would be 12, so the result stops at 10.
    EXPECT_EQ(Mathf::MoveTowards(9.f, 10.f, 3.f), 10.f);
    EXPECT_EQ(Mathf::MoveTowards(0.f, -10.f, 3.f), -3.f);
    EXPECT_EQ(Mathf::SmoothStep(0.f, 1.f, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::SmoothStep(0.f, 1.f, 2.f), 1.f);
    // Zero counts as positive, so Sign has no zero result.
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.f), 1.5f);
    // Repeat wraps into the range from 0 up to the length, for negatives too: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
    // The value climbs to 3 and falls back over a period of 6, so 4 gives 6 - 4 = 2 and 7 gives 7
    // - 6 = 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.f, 3.f), 1.f);
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.f, 0.f));
    // Close to zero the tolerance shrinks, so even 1e-30 differs from 0.
    EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
}

TEST(Color, ConvertsToPixelsAndParsesHex) {
    EXPECT_EQ(Color::white().ToRgba8(), (engine::Rgba8{255, 255, 255, 255}));
    // Channels are clamped to 0 to 1 before scaling, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color(0.5f, 2.f, -1.f, 1.f).ToRgba8(), (engine::Rgba8{128, 255, 0, 255}));
    EXPECT_EQ(Color::FromRgba8({255, 0, 51, 0}), Color(1.f, 0.f, 0.2f, 0.f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.f), Color::white());

    struct Case {
        const char* text;
        engine::Rgba8 rgba;
    };
    // In the short forms each digit is doubled, so 8 becomes 88 hex, or 136. Without alpha digits
    // the colour is opaque. Names match in any case.
    const Case good[] = {{"#FF8000", {255, 128, 0, 255}}, {"#ff800080", {255, 128, 0, 128}},
                         {"#F80", {255, 136, 0, 255}},    {"#F808", {255, 136, 0, 136}},
                         {"red", {255, 0, 0, 255}},       {"WHITE", {255, 255, 255, 255}}};
    for (const Case& c : good) {
        Color col;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, col)) << c.text;
        EXPECT_EQ(col.ToRgba8(), c.rgba) << c.text;
    }
    // Refused are digit counts other than 3, 4, 6 or 8, digits that are not hex, a missing hash,
    // and a word that merely starts with a colour name.
    for (const char* bad : {"", "#", "#12", "#12345", "#GG0000", "FF0000", "#FF00000", "reddish"}) {
        Color col = Color::clear();
        EXPECT_FALSE(Color::TryParseHtmlString(bad, col)) << bad;
        EXPECT_EQ(col, Color::clear());
    }
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(1.f, 0.5f, 0.f, 1.f)), "FF8000FF");
}

TEST(Rect, ContainsMinEdgesButNotMaxEdges) {
    Rect r(10.f, 20.f, 30.f, 40.f);
    EXPECT_EQ(r.center(), Vector2(25.f, 40.f));
    EXPECT_EQ(r.max(), Vector2(40.f, 60.f));
    EXPECT_TRUE(r.Contains({10.f, 20.f}));
    // The maximum edges are excluded, so a point on the border of two adjoining rectangles belongs
    // to just one of them.
    EXPECT_FALSE(r.Contains({40.f, 30.f}));
    EXPECT_FALSE(r.Contains({20.f, 60.f}));
    EXPECT_TRUE(r.Overlaps(Rect(39.f, 59.f, 5.f, 5.f)));
    EXPECT_FALSE(r.Overlaps(Rect(40.f, 20.f, 5.f, 5.f))); // touching only
    EXPECT_EQ(Rect::MinMaxRect(1.f, 2.f, 4.f, 6.f), Rect(1.f, 2.f, 3.f, 4.f));
    // A negative size extends towards smaller coordinates: this covers 5 to 10 on both axes, and
    // min and Contains work on that ordered span.
    Rect flipped(10.f, 10.f, -5.f, -5.f);
    EXPECT_TRUE(flipped.Contains({7.f, 7.f}));
    EXPECT_EQ(flipped.min(), Vector2(5.f, 5.f));
}
