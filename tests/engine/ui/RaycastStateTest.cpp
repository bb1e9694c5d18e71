// The raycast, the canvas groups' state and the masks' clipping, held against the plain
// computation from the hierarchy while groups, masks, parents and active states change under a
// small interface: what the engine keeps to answer fast must never answer differently.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtility.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TextLabel.h"

#include "UiFixture.h"
#include "support/InterfaceReference.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Holds one tree with nested canvas groups, a rectangle mask, a graphic mask and a rotated panel,
// and compares the engine's answers about it with those of test::reference. Neither side is taken
// from fixed numbers, so a new step needs no expected values.
class RaycastStateTest : public test::UiEventTest {
protected:
    void SetUp() override {
        UiEventTest::SetUp();
        // The rectangles are in screen coordinates for children too: a1 at 20, 20 lies within a,
        // and b1 at 350, 350 reaches past b, which ends at 400.
        a = Panel("a", nullptr, {0, 0, 300, 300});
        groupA = a->gameObject()->AddComponent<CanvasGroup>();
        a1 = Panel("a1", a, {20, 20, 120, 120});
        groupA1 = a1->gameObject()->AddComponent<CanvasGroup>();
        leaf = Panel("leaf", a1, {40, 40, 40, 40});
        leaf->gameObject()->AddComponent<Button>();
        viewport = Panel("viewport", a, {150, 150, 100, 100});
        rectMask = viewport->gameObject()->AddComponent<RectMask2D>();
        // Reaches past the viewport on all four sides, 120 to 320 against 150 to 250, so its
        // clipping matters at each edge. The item inside it ends at 280 and is cut as well.
        content = Panel("content", viewport, {120, 120, 200, 200});
        item = Panel("item", content, {200, 200, 80, 80});
        item->gameObject()->AddComponent<Button>();
        b = Panel("b", nullptr, {200, 200, 200, 200});
        mask = b->gameObject()->AddComponent<Mask>();
        b1 = Panel("b1", b, {350, 350, 100, 100}); // half outside its mask
        b1->gameObject()->AddComponent<Button>();
        auto* label = Box("label", b1, {}, {60, 20});
        // A graphic that is no raycast target has to be missing from the results on both sides.
        label->gameObject()->AddComponent<TextLabel>()->raycastTarget = false;
        tilted = Panel("tilted", nullptr, {50, 320, 100, 60});
        // Once rotated, the panel's shape differs from its upright bounds, so a hit test on the
        // bounds alone would disagree near the corners.
        tilted->SetLocalEulerAngles({0, 0, 30});
        Panel("tiltedChild", tilted, {60, 330, 40, 40});
    }

    std::vector<Transform*> AllTransforms() const {
        std::vector<Transform*> out;
        // The lambda calls itself by name, which needs a std::function. Parents are listed before
        // their children, and nothing is filtered by active state.
        std::function<void(Transform*)> visit = [&](Transform* t) {
            out.push_back(t);
            for (int i = 0; i < t->childCount(); ++i) visit(t->GetChild(i));
        };
        visit(canvasObject->transform());
        return out;
    }

    // Everything the engine answers, against the plain computation, over the whole tree and a
    // grid of screen points.
    void ExpectAgreement(const std::string& step) {
        SCOPED_TRACE(step);
        for (Transform* t : AllTransforms()) {
            SCOPED_TRACE(t->name());
            // Compared without a tolerance: the alpha the engine keeps must equal the product
            // computed afresh.
            EXPECT_EQ(CanvasGroup::EffectiveAlpha(t), test::reference::EffectiveAlpha(t));
            EXPECT_EQ(CanvasGroup::AllowsInteraction(t), test::reference::AllowsInteraction(t));
            EXPECT_EQ(CanvasGroup::AllowsRaycasts(t), test::reference::AllowsRaycasts(t));
            auto clip = MaskUtility::ClipRect(t), expected = test::reference::ClipRect(t);
            // Stops here on a mismatch, because the next lines read both values.
            ASSERT_EQ(clip.has_value(), expected.has_value());
            if (clip) {
                EXPECT_EQ(*clip, *expected);
            }
            // A control needs both its own flag and the permission of the groups above it.
            if (auto* s = t->gameObject()->GetComponent<Selectable>()) {
                EXPECT_EQ(s->IsInteractable(), s->interactable() && test::reference::AllowsInteraction(t));
            }
        }
        // Gives 24 values an axis, from -5 to 455, so the points reach just outside the tree on
        // both sides. They end in 5 while the panels as built have edges on multiples of ten,
        // which keeps points off the edges of upright panels.
        for (float x = -5.f; x <= 460.f; x += 20.f)
            for (float y = -5.f; y <= 460.f; y += 20.f) {
                const Vector2 p{x, y};
                // Compares descriptions of the full result lists, not just the topmost hit. The
                // first differing point ends the check.
                ASSERT_EQ(test::reference::Describe(system->RaycastAll(p)),
                          test::reference::Describe(test::reference::RaycastInterface(p)))
                    << "at " << x << "," << y;
            }
    }

    // Once a step destroys b, the pointers to it and to what was moved under it, such as b1, leaf,
    // item and content, are stale. Steps that use them must come earlier in the list.
    RectTransform *a = nullptr, *a1 = nullptr, *leaf = nullptr, *viewport = nullptr, *content = nullptr,
                  *item = nullptr, *b = nullptr, *b1 = nullptr, *tilted = nullptr;
    CanvasGroup *groupA = nullptr, *groupA1 = nullptr;
    RectMask2D* rectMask = nullptr;
    Mask* mask = nullptr;
};

// Each step changes the tree further; the answers must agree after every one. Fields are
// written directly, as game code does.
TEST_F(RaycastStateTest, AnswersAgreeWithThePlainComputationThroughChanges) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The lambdas capture this and read the members when they run, so each sees the tree as the
    // steps before it left it.
    const std::vector<Change> changes = {
        {"as built", [] {}},
        {"alpha",
         [this] {
             groupA->alpha = 0.3f;
             // Above 1 on purpose, so that both sides must treat an alpha out of range alike.
             groupA1->alpha = 1.7f;
         }},
        {"not interactable", [this] { groupA->interactable = false; }},
        {"raycasts pass through", [this] { groupA->blocksRaycasts = false; }},
        {"child ignores its parents", [this] { groupA1->ignoreParentGroups = true; }},
        {"child group off", [this] { groupA1->SetEnabled(false); }},
        {"child group on", [this] { groupA1->SetEnabled(true); }},
        {"second group on one object",
         [this] {
             // The object now has two groups with different settings, and the engine must combine
             // them as the reference does.
             auto* g = a1->gameObject()->AddComponent<CanvasGroup>();
             g->alpha = 0.7f;
             g->blocksRaycasts = false;
         }},
        {"group on an inactive object",
         [this] {
             viewport->gameObject()->SetActive(false);
             // Added while the object is off; the next step turns it on, so the group's arrival
             // and its activation are compared separately.
             viewport->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
         }},
        {"inactive object active again", [this] { viewport->gameObject()->SetActive(true); }},
        {"group destroyed",
         [this] {
             Destroy(groupA1);
             // Cleared because the Step below completes the destruction. The second group on a1
             // remains.
             groupA1 = nullptr;
             Step();
         }},
        {"leaf moved under the masked panel", [this] { leaf->SetParent(b1, false); }},
        {"item taken out of the viewport", [this] { item->SetParent(b, true); }},
        {"rect mask off", [this] { rectMask->SetEnabled(false); }},
        {"a mask nested in a mask",
         [this] {
             // Passing true keeps the content in place on screen, so its area up to 320 still
             // overlaps the outer mask, which starts at 200.
             content->SetParent(b1, true);
             content->gameObject()->AddComponent<Mask>();
         }},
        {"content scrolled",
         [this] {
             // Moves the content to 30 to 230 across and 60 to 260 up, so only a small corner is
             // left inside the outer mask.
             content->anchoredPosition += Vector2{-90.f, -60.f};
         }},
        {"mask off", [this] { mask->SetEnabled(false); }},
        {"canvas scaled", [this] { canvas->SetScaleFactor(1.5f); }},
        {"a size that is not a number", [this] { b1->sizeDelta.x = std::nanf(""); }},
        {"the size mended", [this] { b1->sizeDelta.x = 100.f; }},
        {"panel flattened",
         [this] {
             // A zero scale leaves the panel without area and its transform without an inverse, so
             // a screen point cannot be mapped back into it.
             b1->SetLocalScale({1.f, 0.f, 1.f});
         }},
        {"panel unflattened and the raycasts blocked again",
         [this] {
             b1->SetLocalScale({1.f, 1.f, 1.f});
             // The group has let raycasts through since the fourth step.
             groupA->blocksRaycasts = true;
         }},
        {"masked panel hidden", [this] { b->gameObject()->SetActive(false); }},
        {"masked panel destroyed",
         [this] {
             // The step before hid the panel; it is shown again so that an active tree is
             // destroyed.
             b->gameObject()->SetActive(true);
             Destroy(b->gameObject());
             Step();
         }},
        {"top group destroyed with a new tree under it",
         [this] {
             // Removes only the group, so a itself stays and takes the new branch. Nothing
             // remembered from the old group may reach the new panels.
             Destroy(groupA);
             Step();
             auto* fresh = Panel("fresh", a, {10, 10, 400, 400});
             fresh->gameObject()->AddComponent<RectMask2D>();
             Panel("freshChild", fresh, {0, 0, 100, 100})->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
         }},
    };
    for (const auto& change : changes) {
        change.apply();
        ExpectAgreement(change.name);
        // An ASSERT leaves only the function it stands in, so the loop has to stop by itself.
        if (HasFatalFailure()) return;
    }
}

// The faster path must still reach the right control on a tap: the topmost graphic's handler,
// with the canvas group's and the control's own state deciding the visuals.
TEST_F(RaycastStateTest, ATapReachesTheTopmostControlAndDisabledControlsLookDisabled) {
    int clicks = 0;
    auto* button = b1->gameObject()->GetComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    // Inside both b1, from 350 to 450, and its mask b, which ends at 400.
    Tap({375.f, 375.f});
    EXPECT_EQ(clicks, 1);
    // The group sits on the parent, so the button is disabled while its own flag stays on.
    b->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    // The visual state is read after a frame, which gives the button time to notice the group's
    // change.
    Step();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    Tap({375.f, 375.f});
    EXPECT_EQ(clicks, 1);
    b->gameObject()->GetComponent<CanvasGroup>()->interactable = true;
    Step();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected); // from the first tap
    Tap({375.f, 375.f});
    EXPECT_EQ(clicks, 2);
    // Outside the mask the half of the panel that sticks out takes no taps.
    Tap({425.f, 425.f});
    // At 425 the point is still within b1 but beyond the mask's edge at 400.
    EXPECT_EQ(clicks, 2);
}

} // namespace
