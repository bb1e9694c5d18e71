// The frame pass skips a tree whose layout inputs are as its last run left them and runs the
// others again. Whatever it skips, its result must be what a full rebuild gives: a list is edited
// at random (texts, sizes, active states, child lists, settings), and after every frame pass the
// same state is laid out from scratch and compared rect by rect.
#include "engine/scene/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "UiFixture.h"

#include <cstring>
#include <functional>
#include <random>
#include <vector>

using namespace engine;

namespace {

// What the layout writes and what it yields, per rectangle.
struct Placed {
    // A plain pointer, used both to identify the object and to write back through it, so a
    // snapshot is good just until the next edit, which may destroy rows.
    RectTransform* rt;
    // The values a layout may write; Restore puts exactly these back.
    Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
    // Follows from the fields above and the parents' rectangles, so it is compared but not
    // restored.
    Rect rect;
};

// Walks parents before children in sibling order, so two snapshots of an unchanged tree line up
// index by index. Inactive objects are not filtered out, and a plain Transform is left out of the
// list while its children are still visited.
void Collect(Transform* t, std::vector<Placed>& out) {
    if (auto* rt = dynamic_cast<RectTransform*>(t))
        out.push_back({rt, rt->anchorMin, rt->anchorMax, rt->anchoredPosition, rt->sizeDelta, rt->rect()});
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
}

// Undoes what a layout run wrote, so that a second run starts from the same values as the first.
void Restore(const std::vector<Placed>& state) {
    for (const Placed& p : state) {
        p.rt->anchorMin = p.anchorMin;
        p.rt->anchorMax = p.anchorMax;
        p.rt->anchoredPosition = p.anchoredPosition;
        p.rt->sizeDelta = p.sizeDelta;
    }
}

// Compares bytes, not values: 0 and -0 count as different, and the smallest rounding difference
// shows up.
bool Same(Vector2 a, Vector2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Empty when both are equal bit for bit, else where they first differ.
std::string FirstDifference(const std::vector<Placed>& a, const std::vector<Placed>& b) {
    if (a.size() != b.size()) return "different object counts";
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Placed &x = a[i], &y = b[i];
        // The fields are comparable just when both entries belong to the same object, so this
        // comes before them.
        if (x.rt != y.rt) return "different objects";
        // The message gives heights and widths alone. When an anchor or position differs, it may
        // print equal sizes on both sides.
        if (!Same(x.anchorMin, y.anchorMin) || !Same(x.anchorMax, y.anchorMax) ||
            !Same(x.anchoredPosition, y.anchoredPosition) || !Same(x.sizeDelta, y.sizeDelta) || !Same(x.rect, y.rect))
            return x.rt->gameObject()->name + " at " + std::to_string(i) + ": rect " + std::to_string(x.rect.height) +
                   " vs " + std::to_string(y.rect.height) + " high, " + std::to_string(x.rect.width) + " vs " +
                   std::to_string(y.rect.width) + " wide";
    }
    return {};
}

class IncrementalLayoutTest : public test::UiTest {
protected:
    // Builds a list of 12 rows followed by a grid with 7 cells, all under one canvas. The fitter
    // sets the list's height from its content, while its width stays as written. The closing
    // update gives the tests a tree that has been laid out once.
    void SetUp() override {
        UiTest::SetUp();
        auto* listObject = CreateUIObject("List", canvasObject->transform());
        list = listObject->AddComponent<VerticalLayoutGroup>();
        list->spacing = 4.f;
        list->childForceExpandHeight = false;
        fitter = listObject->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        static_cast<RectTransform*>(listObject->transform())->sizeDelta.x = 480.f; // texts fit on a line
        for (int i = 0; i < 12; ++i) AddRow();
        auto* gridObject = CreateUIObject("Grid", listObject->transform());
        grid = gridObject->AddComponent<GridLayoutGroup>();
        grid->cellSize = {60.f, 40.f};
        for (int i = 0; i < 7; ++i) CreateUIObject("Cell", gridObject->transform());
        Canvas::ForceUpdateCanvases();
    }

    // Edit relies on the two children made here, picking the icon or the label by index 0 or 1. A
    // row added later goes to the end of the list, behind the grid.
    void AddRow() {
        auto* row = CreateUIObject("Row", list->transform());
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 8.f;
        h->padding.left = 5;
        row->AddComponent<LayoutElement>()->minHeight = 30.f;
        auto* icon = CreateUIObject("Icon", row->transform());
        icon->AddComponent<Image>();
        icon->AddComponent<LayoutElement>()->preferredWidth = 60.f;
        auto* label = CreateUIObject("Label", row->transform())->AddComponent<TextLabel>();
        label->text = "Row <sprite=0> text";
        label->fontSize = 24.f;
        rows.push_back(row);
    }

    template <typename T>
    T* Any(std::mt19937& rng) {
        // Gathered afresh on each call, so components of destroyed or detached rows cannot be
        // picked.
        std::vector<T*> all;
        for (GameObject* row : rows)
            for (T* c : row->GetComponentsInChildren<T>(true)) all.push_back(c);
        // Besides having nothing to pick, an empty list would make size() - 1 wrap round to a huge
        // upper bound.
        if (all.empty()) return nullptr;
        return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)];
    }

    // Gives null once the edits have removed the last row, so callers check before use.
    GameObject* AnyRow(std::mt19937& rng) {
        if (rows.empty()) return nullptr;
        return rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(rng)];
    }

    // One edit of the kind a game makes, writing the fields directly.
    void Edit(std::mt19937& rng) {
        // Ranges from no text at all to text that wraps and text with tags, so a label's preferred
        // size changes in both directions. The count has to match the pick(5) below.
        static const char* const texts[] = {"", "Hi", "Row <sprite=0> text", "A much longer row text that wraps",
                                            "<size=40>Big</size> and small"};
        // Gives 0 to n - 1, so n must be at least 1.
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        // Each kind of edit is equally likely: 0 to 12 have their own case and 13 falls to the
        // default.
        switch (pick(14)) {
        case 0:
            if (auto* l = Any<TextLabel>(rng)) l->text = texts[pick(5)];
            break;
        case 1:
            // Gives 12, 20, 28 or 36.
            if (auto* l = Any<TextLabel>(rng)) l->fontSize = static_cast<float>(12 + pick(4) * 8);
            break;
        case 2:
            if (auto* l = Any<TextLabel>(rng)) l->enableWordWrapping = !l->enableWordWrapping;
            break;
        case 3:
            // Two times in three the size is 0 to 89, otherwise -1. Zero is included on purpose as
            // a size distinct from -1.
            if (auto* e = Any<LayoutElement>(rng))
                (pick(2) ? e->preferredHeight : e->preferredWidth) = pick(3) ? static_cast<float>(pick(90)) : -1.f;
            break;
        case 4:
            if (auto* e = Any<LayoutElement>(rng)) {
                // Switches either the element's own flag or the whole component, two separate
                // inputs that the pass has to notice.
                if (pick(2))
                    e->ignoreLayout = !e->ignoreLayout;
                else
                    e->SetEnabled(!e->enabled());
            }
            break;
        case 5:
            if (GameObject* row = AnyRow(rng)) {
                // Half the time the row itself, otherwise its icon or its label.
                GameObject* target = pick(2) ? row : row->transform()->GetChild(pick(2))->gameObject();
                // Flips the object's own state, so a child changes even while its row is off, and
                // this shows when the row comes back.
                target->SetActive(!target->activeSelf());
            }
            break;
        // As likely as the removal below, so the number of rows wanders around its start of 12.
        case 6: AddRow(); break;
        case 7:
            if (GameObject* row = AnyRow(rng)) {
                // Must come before the row is destroyed, or a later edit could pick a dead
                // pointer. The find succeeds because AnyRow took the row from this very vector.
                rows.erase(std::find(rows.begin(), rows.end(), row));
                if (pick(2))
                    World::DestroyImmediate(row);
                else
                    row->transform()->SetParent(nullptr); // out of the tree, still alive
            }
            break;
        case 8:
            // The child count includes the grid, so a row can land on either side of it.
            if (GameObject* row = AnyRow(rng)) row->transform()->SetSiblingIndex(pick(list->transform()->childCount()));
            break;
        case 9:
            if (auto* h = Any<HorizontalLayoutGroup>(rng)) {
                switch (pick(4)) {
                case 0: h->childControlHeight = !h->childControlHeight; break;
                case 1: h->childForceExpandWidth = !h->childForceExpandWidth; break;
                case 2: h->reverseArrangement = !h->reverseArrangement; break;
                // Top padding from 0 to 11, the one choice here that is a number and not a flipped
                // flag.
                default: h->padding.top = pick(12); break;
                }
            }
            break;
        case 10:
            if (GameObject* row = AnyRow(rng))
                static_cast<RectTransform*>(row->transform()->GetChild(pick(2)))->sizeDelta = {
                    // Overwrites a size the row's layout may itself have set. Where the row
                    // controls that axis, the pass has to bring its own value back, even though no
                    // setting has changed.
                    static_cast<float>(pick(80)), static_cast<float>(pick(80))};
            break;
        case 11:
            list->spacing = static_cast<float>(pick(10));
            // Widths of 160, 320 or 480; the narrower ones make long texts wrap and so change the
            // row heights as well.
            static_cast<RectTransform*>(list->transform())->sizeDelta.x = static_cast<float>(160 + pick(3) * 160);
            if (pick(3) == 0) fitter->SetEnabled(!fitter->enabled());
            break;
        case 12:
            // Cell widths of 40, 70, 100 or 130, which change how many cells fit in a line when
            // the constraint is flexible.
            grid->cellSize.x = static_cast<float>(40 + pick(4) * 30);
            grid->constraint =
                pick(2) ? GridLayoutGroup::Constraint::Flexible : GridLayoutGroup::Constraint::FixedColumnCount;
            break;
        // The one edit made on the canvas and not inside the list.
        default: canvas->SetScaleFactor(pick(2) ? 1.f : 1.5f); break;
        }
    }

    VerticalLayoutGroup* list = nullptr;
    ContentSizeFitter* fitter = nullptr;
    GridLayoutGroup* grid = nullptr;
    // Holds the rows still under the list; a row that is destroyed or detached has to leave this
    // vector too.
    std::vector<GameObject*> rows;
};

TEST_F(IncrementalLayoutTest, EveryFramePassMatchesAFullRebuild) {
    // The fixed seed repeats the same edits on each run with the same standard library, so a
    // failing frame number can be reproduced.
    std::mt19937 rng(25);
    for (int frame = 0; frame < 600; ++frame) {
        // Some frames change nothing, some several things at once.
        const int edits = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int i = 0; i < edits; ++i) Edit(rng);
        std::vector<Placed> before, incremental, full;
        // Taken after the edits and before the pass, so it holds the very values that the pass
        // starts from.
        Collect(canvasObject->transform(), before);
        Canvas::ForceUpdateCanvases();
        Collect(canvasObject->transform(), incremental);
        // Without this the full rebuild would start from the pass's own output and could hide an
        // error by agreeing with it.
        Restore(before);
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvasRect());
        Collect(canvasObject->transform(), full);
        const std::string difference = FirstDifference(incremental, full);
        // Stops at the first mismatch. While the results agree, the tree enters the next frame
        // with values equal to what the pass left, so unchanged trees can still be skipped.
        ASSERT_TRUE(difference.empty()) << "frame " << frame << ": " << difference;
    }
}

// A column that counts how often the pass lays it out.
class CountingColumn : public VerticalLayoutGroup {
public:
    // Called once for each axis, so one complete layout adds 2 to the count.
    void SetLayout(int axis) override {
        ++runs;
        VerticalLayoutGroup::SetLayout(axis);
    }
    // Not reset between checks; runsOver takes the difference instead.
    int runs = 0;
};

TEST_F(IncrementalLayoutTest, AnUnchangedTreeIsSkippedAgainAfterEachChange) {
    auto* column = CreateUIObject("Column", canvasObject->transform())->AddComponent<CountingColumn>();
    auto* label = CreateUIObject("Label", column->transform())->AddComponent<TextLabel>();
    label->text = "One";
    // Returns how many SetLayout calls the given number of frame passes caused, not how many
    // passes ran.
    auto runsOver = [&](int frames) {
        const int before = column->runs;
        for (int i = 0; i < frames; ++i) Canvas::ForceUpdateCanvases();
        return column->runs - before;
    };
    // Lets the new column be laid out and settle, so that the zero below measures skipping alone.
    runsOver(3);
    EXPECT_EQ(runsOver(5), 0);
    // Each change is laid out (both axes), checked once more for having settled, then skipped.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Applied in this order to the same column, and not undone: the last two changes run with the
    // label already inactive.
    const Change changes[] = {
        {"text", [&] { label->text = "One and more"; }},
        {"font size", [&] { label->fontSize = 20.f; }},
        {"size", [&] { static_cast<RectTransform*>(column->transform())->sizeDelta.x = 300.f; }},
        {"active", [&] { label->gameObject()->SetActive(false); }},
        {"setting", [&] { column->spacing = 3.f; }},
        {"new child", [&] { CreateUIObject("Another", column->transform()); }},
    };
    for (const Change& c : changes) {
        c.apply();
        // At least 2 for the two axes; a single call would mean that half of the layout was left
        // out.
        EXPECT_GE(runsOver(1), 2) << c.what;
        // Passes in which the tree may still be checked for having settled, so their count is left
        // open.
        runsOver(2);
        EXPECT_EQ(runsOver(5), 0) << c.what;
    }
}

TEST_F(IncrementalLayoutTest, ATreeComesBackLaidOutAfterBeingSwitchedOff) {
    // Edits made while the canvas is off are laid out when it comes back on.
    auto* label = rows[3]->GetComponentInChildren<TextLabel>();
    const float rowHeight = static_cast<RectTransform*>(rows[3]->transform())->rect().height;
    canvas->SetEnabled(false);
    // Runs with the canvas off before the edit as well, so the pass has already met the tree in
    // its switched-off state.
    Canvas::ForceUpdateCanvases();
    // Up from 24, and well above the row's minimum height of 30, so the row must grow once it is
    // laid out.
    label->fontSize = 60.f;
    Canvas::ForceUpdateCanvases();
    // Exact equality is right here, because a pass that leaves the tree alone does not recompute
    // the height.
    EXPECT_EQ(static_cast<RectTransform*>(rows[3]->transform())->rect().height, rowHeight);
    canvas->SetEnabled(true);
    // The label was edited before the last pass, so the change must still be pending and not count
    // as seen by a pass that laid nothing out.
    Canvas::ForceUpdateCanvases();
    EXPECT_GT(static_cast<RectTransform*>(rows[3]->transform())->rect().height, rowHeight);
}

} // namespace
