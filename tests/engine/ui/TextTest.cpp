#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"

#include "UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class TextTest : public test::UiTest {
protected:
    TextLabel* Label(const std::string& text, Vector2 size = {200.f, 100.f}) {
        auto* rt = Box("label", nullptr, {}, size);
        auto* label = rt->gameObject()->AddComponent<TextLabel>();
        label->text = text;
        label->fontSize = 20.f;
        return label;
    }
};

// An icon counts as a character but adds nothing to the parsed text: "cost  100" has 9 code
// points, and the icon makes 10. In the "nonsense" case the opening tag stays as 16 literal
// characters, while the closing tag still disappears, which leaves 17 with the x.
TEST(RichTextTest, ParsedTextAndCharacterCounts) {
    struct Case {
        const char* text;
        const char* parsed;
        int count;
        int sprites;
    };
    const Case cases[] = {
        {"plain", "plain", 5, 0},
        {"<color=#ff0000>red</color> and <b>bold</b>", "red and bold", 12, 0},
        {"<color=yellow>x</color><i>y</i><size=40>z</size>", "xyz", 3, 0},
        {"cost <sprite=0> 100", "cost  100", 10, 1},
        {"<sprite=2><sprite=3>", "", 2, 2},
        {"幸せな<b>ウーパー</b>", "幸せなウーパー", 7, 0},
        {"a<br>b", "a\nb", 3, 0},
        // Not tags: kept literally.
        {"1 < 2 > 0", "1 < 2 > 0", 9, 0},
        {"<color=nonsense>x</color>", "<color=nonsense>x", 17, 0},
        {"<unknown>x", "<unknown>x", 10, 0},
        {"<sprite=-1>", "<sprite=-1>", 11, 0},
    };
    for (const auto& c : cases) {
        auto g = RichText::Parse(c.text, {});
        EXPECT_EQ(RichText::ParsedText(g), c.parsed) << c.text;
        EXPECT_EQ(static_cast<int>(g.size()), c.count) << c.text;
        // Glyphs that are not icons carry a negative sprite index.
        EXPECT_EQ(std::count_if(g.begin(), g.end(), [](auto& x) { return x.sprite >= 0; }), c.sprites) << c.text;
    }
}

// Closing a tag returns to the style around it, not to the base: c is green again after the red b,
// and only d is back to white. Relative sizes work the same way, so +4 gives 20 + 4 = 24 because
// the 150% size before it has been closed.
TEST(RichTextTest, StylesNestAndClose) {
    RichTextStyle base;
    base.size = 20.f;
    auto g = RichText::Parse(
        "<color=#00ff00>a<color=red>b</color>c</color>d<size=150%>e</size><size=+4>f</size><b>g</b>", base);
    ASSERT_EQ(g.size(), 7u);
    EXPECT_EQ(g[0].color, Color::green());
    EXPECT_EQ(g[1].color, Color::red());
    EXPECT_EQ(g[2].color, Color::green());
    EXPECT_EQ(g[3].color, Color::white());
    EXPECT_FLOAT_EQ(g[4].size, 30.f);
    EXPECT_FLOAT_EQ(g[5].size, 24.f);
    EXPECT_TRUE(g[6].bold);
    EXPECT_FALSE(g[5].bold);
    // Rich text off: every character counts.
    EXPECT_EQ(RichText::Parse("<b>x</b>", base, false).size(), 8u);
}

// Each byte that cannot be decoded gives its own replacement character, so the two-byte cases give
// two and the three-byte surrogate gives three.
TEST(Utf8Test, MalformedBytesAreReplacementCharacters) {
    // A \x escape takes in as many hex digits as follow it, so the letter after \xA9 has to be one
    // that is not a hex digit, such as z.
    EXPECT_EQ(Utf8::Decode("a\xC3\xA9z"), U"a\u00E9z");
    EXPECT_EQ(Utf8::Decode("\xE6\x97"), U"\uFFFD\uFFFD");           // truncated
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD"); // surrogate
    // The limit counts code points, not bytes: these three characters take nine bytes.
    EXPECT_EQ(Utf8::Prefix("日本語テキスト", 3), "日本語");
}

// The limit is clamped to the range from 0 to the number of glyphs: 99 gives 5 and -5 gives 0.
// Tags use up none of it but an icon does, so a limit of 3 shows a, b and the icon.
TEST_F(TextTest, VisibleCharactersCountCodePoints) {
    struct Case {
        const char* text;
        int max;
        int visible;
    };
    const Case cases[] = {
        {"こんにちは", 3, 3},
        {"こんにちは", 99, 5},
        {"<b>ab</b><sprite=1>c", 3, 3},
        {"x", -5, 0},
    };
    for (const auto& c : cases) {
        auto* label = Label(c.text);
        label->maxVisibleCharacters = c.max;
        EXPECT_EQ(label->visibleCharacterCount(), c.visible) << c.text;
    }
}

TEST_F(TextTest, PreferredSizesFromTheFixedMetrics) {
    auto* label = Label("Hello world");
    // 11 code points at 10 px each; one line of 24 px.
    EXPECT_NEAR(label->preferredWidth(), 110.f, 1e-3f);
    EXPECT_NEAR(label->preferredHeight(), 24.f, 1e-3f);
    label->text = "日本";
    EXPECT_NEAR(label->preferredWidth(), 40.f, 1e-3f);
    label->text = "a <sprite=0> b";
    // The letters a and b and the two spaces are 10 each, and the icon is as wide as the font
    // size.
    EXPECT_NEAR(label->preferredWidth(), 4 * 10.f + 20.f, 1e-3f);
    label->text = "";
    // Empty text has no line at all, so it does not keep the height of one.
    EXPECT_NEAR(label->preferredHeight(), 0.f, 1e-3f);
}

// CJK text may break between characters, so ten characters of 20 fill two lines of 100 without any
// space. A newline at the end opens one more, empty line, which is why "one\ntwo\n" has three.
TEST_F(TextTest, WrapsAtSpacesCjkAndLongWords) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", 100.f, 2},                                           // "aaaa bbbb " fits in 90, "cccc" wraps
        {"aaaa bbbb cccc", 1000.f, 1},      {"aaaaaaaaaaaaaaaaaaaa", 100.f, 2}, // one long word is cut
        {"日本語のテキストです", 100.f, 2},                                     // five wide characters a line
        {"one\ntwo\n", 1000.f, 3},
    };
    for (const auto& c : cases) {
        auto* label = Label(c.text, {c.width, 100.f});
        EXPECT_EQ(label->textInfo().lineCount, c.lines) << c.text;
        for (const auto& line : label->Layout().lines) EXPECT_LE(line.width, c.width + 1e-3f) << c.text;
    }
    // The text is 140 wide in a box of 50, so a single line shows that the width is ignored.
    auto* noWrap = Label("aaaa bbbb cccc", {50.f, 100.f});
    noWrap->enableWordWrapping = false;
    EXPECT_EQ(noWrap->textInfo().lineCount, 1);
}

// Lines break by each script's rules (the fixed metrics: Latin and Thai 10 wide, CJK 20).
TEST_F(TextTest, LinesBreakByEachScriptsRules) {
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        // A full stop never opens a line: the character before it goes down with it.
        {"Japanese full stop", "あいうえお。", 100.f, {U"あいうえ", U"お。"}},
        {"closing bracket", "「あいうえ」", 100.f, {U"「あいう", U"え」"}},
        // Thai has no spaces: words come from the dictionary (hello | polite particle).
        {"Thai words", "สวัสดีครับ", 70.f, {U"สวัสดี", U"ครับ"}},
        // A no-break space keeps a French mark with its word.
        {"French no-break space", "Tu viens\u00A0?", 90.f, {U"Tu ", U"viens\u00A0?"}},
        {"spaces", "aaaa bbbb cccc", 100.f, {U"aaaa bbbb ", U"cccc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* label = Label(c.text, {c.width, 200.f});
        const auto layout = label->Layout();
        // Lines are given as glyph ranges, and these serve as code point positions because the
        // texts here have no icons. An icon would take a glyph but no code point, and shift every
        // range after it.
        const std::u32string text = Utf8::Decode(label->GetParsedText());
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines)
            lines.push_back(
                text.substr(static_cast<std::size_t>(line.firstGlyph), static_cast<std::size_t>(line.glyphCount)));
        EXPECT_EQ(lines, c.lines);
        for (const auto& line : layout.lines) EXPECT_LE(line.width, c.width + 1e-3f);
    }
}

TEST_F(TextTest, AutoSizingFitsBetweenMinAndMax) {
    auto* label = Label("abcdefghij", {100.f, 100.f}); // ten code points on one line
    label->enableWordWrapping = false;
    label->enableAutoSizing = true;
    label->fontSizeMin = 5.f;
    label->fontSizeMax = 50.f;
    // The tolerance allows for a search that ends close to the exact size.
    EXPECT_NEAR(label->fontSizeUsed(), 20.f, 0.02f); // 10 * 0.5 * size = 100
    label->fontSizeMax = 12.f;
    // The text would still fit at 20, but the maximum cuts the size off at 12.
    EXPECT_FLOAT_EQ(label->fontSizeUsed(), 12.f);
    label->fontSizeMin = 30.f;
    label->fontSizeMax = 40.f;
    // At 30 the line is 150 wide in a box of 100, so the minimum wins over fitting.
    EXPECT_FLOAT_EQ(label->fontSizeUsed(), 30.f); // never below the minimum
}

TEST_F(TextTest, ClassicTextWrapsOrOverflows) {
    auto* rt = Box("text", nullptr, {}, {30.f, 100.f});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = "ab cd ef";
    t->fontSize = 10;
    EXPECT_EQ(t->Layout().lines.size(), 2u);
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->Layout().lines.size(), 1u);
    EXPECT_NEAR(t->preferredWidth(), 40.f, 1e-3f);

    // Lines that do not fit a truncating box are dropped.
    t->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    // One line of 12 fits in 15, two would need 24.
    rt->sizeDelta = {30.f, 15.f};
    EXPECT_EQ(t->Layout().lines.size(), 1u);
    t->verticalOverflow = Text::VerticalWrapMode::Overflow;
    EXPECT_EQ(t->Layout().lines.size(), 2u);

    // Best fit: the largest whole size whose two wrapped lines fit 40 wide and 30 high.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 4;
    t->resizeTextMaxSize = 40;
    rt->sizeDelta = {40.f, 30.f};
    // Size 13 fails on height, as two lines would take 31.2, and on one line the text would be 52
    // wide.
    EXPECT_EQ(t->fontSizeUsed(), 12); // "ab cd " wraps at 12 (36 wide), two lines are 28.8 high
}

} // namespace

namespace {

// Positions are relative to the pivot, and the baseline lies 16 below the top of its line. For the
// bottom right case the line starts at 100 - 40 = 60, its top is at -50 + 24 = -26 and its
// baseline at -42.
TEST_F(TextTest, LinesAreAlignedInTheRectangle) {
    struct Case {
        TextAlignmentOptions align;
        float x;
        float firstBaseline;
    };
    // 200x100 box centred on the pivot: x from -100, top at 50. Line "abcd" is 40 wide, 24 high.
    const Case cases[] = {
        {TextAlignmentOptions::TopLeft, -100.f, 50.f - 16.f},
        {TextAlignmentOptions::Center, -20.f, 12.f - 16.f},
        {TextAlignmentOptions::BottomRight, 60.f, -50.f + 24.f - 16.f},
    };
    for (const auto& c : cases) {
        auto* label = Label("abcd");
        label->alignment = c.align;
        auto layout = label->Layout();
        // Has to stop the test on failure, since the first line is indexed next.
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.lines[0].x, c.x, 1e-3f) << static_cast<int>(c.align);
        EXPECT_NEAR(layout.lines[0].baseline, c.firstBaseline, 1e-3f) << static_cast<int>(c.align);
    }
}

} // namespace
