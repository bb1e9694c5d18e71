// A label keeps its layout between reads; every change of what the layout depends on is seen at
// the next read, as a label made afresh with the same settings has it.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FixedFontMetrics.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "UiFixture.h"

#include <functional>
#include <memory>

using namespace engine;

namespace {

// Compares a label that was read before a change with one that had the change before its first
// read. Both start from the same settings in Label, so a difference between them means the first
// one answered from an outdated layout.
class TextLabelCacheTest : public test::UiTest {
protected:
    TextLabel* Label(const char* name) {
        auto* rt = Box(name, nullptr, {}, {220.f, 90.f});
        auto* label = rt->gameObject()->AddComponent<TextLabel>();
        // The colour tag and the icon give the glyphs differing styles, so that switching rich
        // text off changes both their number and their looks. With tags parsed there are 22
        // glyphs: 21 letters and spaces, and the icon.
        label->text = "Feed the <color=#ff0000>axolotl</color> now <sprite=1>";
        label->fontSize = 30.f;
        // The range is set on each label, but counts only in the cases that turn auto sizing on.
        label->fontSizeMin = 10.f;
        label->fontSizeMax = 40.f;
        return label;
    }
    // Everything a reader sees, read twice (the second read comes from what was kept).
    static void ExpectSame(const TextLabel* a, const TextLabel* b) {
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_FLOAT_EQ(a->fontSizeUsed(), b->fontSizeUsed());
            EXPECT_FLOAT_EQ(a->preferredWidth(), b->preferredWidth());
            EXPECT_FLOAT_EQ(a->preferredHeight(), b->preferredHeight());
            EXPECT_EQ(a->visibleCharacterCount(), b->visibleCharacterCount());
            EXPECT_EQ(a->textInfo().lineCount, b->textInfo().lineCount);
            const auto& la = a->Layout();
            const auto& lb = b->Layout();
            // The loops index both sides by the first one's size, so unequal counts have to stop
            // here. ASSERT_EQ returns from this helper alone; the calling test goes on with its
            // next case.
            ASSERT_EQ(la.lines.size(), lb.lines.size());
            for (std::size_t i = 0; i < la.lines.size(); ++i) {
                EXPECT_FLOAT_EQ(la.lines[i].x, lb.lines[i].x);
                EXPECT_FLOAT_EQ(la.lines[i].baseline, lb.lines[i].baseline);
                EXPECT_EQ(la.lines[i].glyphCount, lb.lines[i].glyphCount);
            }
            ASSERT_EQ(a->glyphs().size(), b->glyphs().size());
            for (std::size_t i = 0; i < a->glyphs().size(); ++i) {
                EXPECT_EQ(a->glyphs()[i].color, b->glyphs()[i].color);
                EXPECT_FLOAT_EQ(a->glyphs()[i].size, b->glyphs()[i].size);
                EXPECT_EQ(a->glyphs()[i].bold, b->glyphs()[i].bold);
            }
        }
    }
};

// Each case makes its own pair of labels, so changes do not add up from one case to the next, and
// a case that needs two settings has to apply both itself.
TEST_F(TextLabelCacheTest, EveryChangeIsSeenAtTheNextRead) {
    struct Change {
        const char* what;
        std::function<void(TextLabel*)> apply;
    };
    const Change changes[] = {
        {"text", [](TextLabel* l) { l->text = "A much longer text that wraps over several lines here"; }},
        {"font size", [](TextLabel* l) { l->fontSize = 18.f; }},
        {"font", [](TextLabel* l) { l->font = "Japanese"; }},
        {"style", [](TextLabel* l) { l->fontStyle = FontStyles::Bold; }},
        {"colour",
         [](TextLabel* l) {
             l->color = Color{0.2f, 0.4f, 0.6f, 1.f};
         }},
        {"rich text off", [](TextLabel* l) { l->richText = false; }},
        {"width", [](TextLabel* l) { l->rectTransform()->sizeDelta.x = 120.f; }},
        {"height", [](TextLabel* l) { l->rectTransform()->sizeDelta.y = 30.f; }},
        {"place",
         [](TextLabel* l) {
             // Line positions are measured from the pivot. Moving it from the centre to the top
             // left shifts the left edge of the 220 wide box from -110 to 0 and its top from 45 to
             // 0, though the size stays the same.
             l->rectTransform()->pivot = {0.f, 1.f};
         }},
        {"alignment", [](TextLabel* l) { l->alignment = TextAlignmentOptions::BottomRight; }},
        {"no wrapping", [](TextLabel* l) { l->enableWordWrapping = false; }},
        {"auto size", [](TextLabel* l) { l->enableAutoSizing = true; }},
        {"auto size range",
         [](TextLabel* l) {
             // Without this the new maximum would have no effect, as the label starts at a fixed
             // size of 30.
             l->enableAutoSizing = true;
             l->fontSizeMax = 14.f;
         }},
        {"visible characters", [](TextLabel* l) { l->maxVisibleCharacters = 4; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        TextLabel* kept = Label("kept");
        ExpectSame(kept, kept); // read once: the layout is kept
        c.apply(kept);
        TextLabel* fresh = Label("fresh");
        // Applied before the first read, so this label has no earlier layout to fall back on.
        c.apply(fresh);
        ExpectSame(kept, fresh);
    }
}

// Metrics that measure every glyph twice as wide as the fixed ones.
class WideMetrics : public FontMetrics {
public:
    // Only the width is doubled; the other measures pass through from the fixed metrics, so line
    // heights stay comparable.
    FontMeasure Measure(std::u32string_view run, std::string_view fontSet, float size) const override {
        FontMeasure m = fixed_.Measure(run, fontSet, size);
        m.width *= 2.f;
        return m;
    }

private:
    FixedFontMetrics fixed_;
};

TEST_F(TextLabelCacheTest, InstallingOtherMetricsLaysTheTextOutAgain) {
    TextLabel* label = Label("label");
    // These two reads must come before the install: they leave the label with a layout made from
    // the old metrics, which is what has to be dropped.
    const float narrow = label->preferredWidth();
    const std::size_t lines = label->Layout().lines.size();
    // No field of the label changes here, so the label has to notice the new metrics by itself.
    FontMetrics::Install(std::make_unique<WideMetrics>());
    // At size 30 a letter is 15 wide and the icon 30: 21 * 15 + 30 = 345 before, 21 * 30 + 30 =
    // 660 after, about 1.9 times. The bound of 1.5 leaves room for the icon, which keeps the ratio
    // below 2.
    EXPECT_GT(label->preferredWidth(), 1.5f * narrow); // the letters doubled, the icon kept its size
    EXPECT_GT(label->Layout().lines.size(), lines);
}

// The frame's layout pass sees a label's new text: the fitted row grows with it.
TEST_F(TextLabelCacheTest, TheFrameLayoutFollowsTextChanges) {
    // The width travels upwards: the label reports its preferred width, the group on the list
    // takes it from the row, and the fitter sets the list to it.
    auto* list = Box("list", nullptr, {}, {400.f, 400.f});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* row = Box("row", list, {}, {10.f, 10.f});
    auto* label = row->gameObject()->AddComponent<TextLabel>();
    label->text = "short";
    // Keeps the text on one line, so that longer text can only show as a greater width.
    label->enableWordWrapping = false;
    Step();
    const float before = list->rect().width;
    label->text = "a good deal longer than that";
    // Fitting happens in the frame's layout pass, so the list's width is read only after a step;
    // the label's own values need none.
    Step();
    EXPECT_GT(list->rect().width, before);
    // Exact equality also shows that the list's starting width of 400 plays no part in the result.
    EXPECT_FLOAT_EQ(list->rect().width, label->preferredWidth());
}

} // namespace
