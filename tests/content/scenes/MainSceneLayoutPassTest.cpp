// The frame's layout pass skips the interface trees nothing changed in. On the real aquarium,
// through taps that open and close its screens, every frame's result must be what laying every
// tree out from scratch gives, rectangle by rectangle.
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

#include "support/MainSceneFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace engine;

struct Placed {
    const RectTransform* rt;
    Rect rect;
    Vector2 anchoredPosition;
};

// Walks parents before children in child order and doesn't test whether an object is active. Nodes
// without a RectTransform add no entry, but their children are still visited.
void Collect(Transform* t, std::vector<Placed>& out) {
    if (auto* rt = dynamic_cast<RectTransform*>(t)) out.push_back({rt, rt->rect(), rt->anchoredPosition});
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
}

class MainSceneLayoutPassTest : public test::MainSceneFixture {
protected:
    // One frame, then every tree laid out again from scratch: nothing may move.
    void Frame() {
        Step();
        // Both lists are filled from the same roots in the same order, so entry i means the same
        // rectangle in each as long as the hierarchy stays unchanged.
        std::vector<Placed> framePass, rebuilt;
        const auto roots = Canvas::RootCanvasesInDrawOrder();
        // Every tree is recorded before the first rebuild, because a rebuild overwrites the values
        // the frame's own pass left.
        for (Canvas* c : roots) Collect(c->transform(), framePass);
        for (Canvas* c : roots) LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
        for (Canvas* c : roots) Collect(c->transform(), rebuilt);
        ASSERT_EQ(framePass.size(), rebuilt.size());
        for (std::size_t i = 0; i < framePass.size(); ++i) {
            const Placed &a = framePass[i], &b = rebuilt[i];
            // The bytes are compared, with no tolerance: even 0 against -0 counts as a move.
            ASSERT_TRUE(std::memcmp(&a.rect, &b.rect, sizeof a.rect) == 0 &&
                        std::memcmp(&a.anchoredPosition, &b.anchoredPosition, sizeof a.anchoredPosition) == 0)
                << "frame " << frames << ": " << a.rt->gameObject()->name << " " << a.rect.width << "x" << a.rect.height
                << " vs " << b.rect.width << "x" << b.rect.height;
        }
        ++frames;
    }
    void Frames(int n) {
        // A fatal assertion only returns from Frame, so the loop has to check for it to stop at
        // the first bad frame.
        for (int i = 0; i < n && !HasFatalFailure(); ++i) Frame();
    }
    void TapIfShown(const std::string& path) {
        // A path that isn't active costs no frames; a shown one costs two, with press and release
        // in separate frames.
        if (!ActiveObject(path)) return;
        const Vector2 p = ScreenPointOf(path);
        Press(p);
        Frame();
        Lift(p);
        Frame();
    }

    // Counts the frames that matched, so a failure message gives the zero-based index of the
    // failing frame.
    int frames = 0;
};

TEST_F(MainSceneLayoutPassTest, EveryFrameMatchesAFullRebuildThroughTaps) {
    FinishedFirstTutorial();
    ThroughTheSplash();
    ASSERT_TRUE(InMain());
    Frames(20);
    const char* const taps[] = {
        "HUD/MainUI/LowerButtons/FoodButton",
        "HUD/MainUI/LowerButtons/LoveButton",
        "HUD/MainUI/LowerButtons/ShowerButton",
        "HUD/MainUI/UpperButtons/BookButton",
        "BookCanvas/Book/Pages/Index/EggMarketButton",
        "BookCanvas/Book/Frame/Back",
        "BookCanvas/Book/Pages/Index/SettingsButton",
        "BookCanvas/Book/Frame/Back",
        "BookCanvas/Book/Frame/Close",
        "HUD/MainUI/LowerButtons/MinigameButton",
        "HUD/MainUI/UpperButtons/ExperienceBar/Portrait",
    };
    for (const char* path : taps) {
        TapIfShown(path);
        Frames(20);
        if (HasFatalFailure()) return;
    }
    for (int i = 0; i < 2; ++i) {
        Back();
        Frames(10);
    }
    // The fixed runs alone give 20 + 11 * 20 + 2 * 10 = 260 frames; each tap on a shown path adds
    // two.
    EXPECT_GE(frames, 250);
}

} // namespace
