/*
 * Checks that two widgets follow a pet stat, one by moving and resizing a rectangle and the other
 * through an image's fill amount, and that a group of windows can be closed down to one. The bar
 * tests set the stat first, then add the widget, choose its stat and run a frame, which draws the
 * starting value. From then on SetStat redraws the widget within the call, so no further frame is
 * needed before a check. The stats are static and not tied to a scene object, which is why a test
 * sets the value it relies on.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/Pet/AxolotlStats.h"
#include "game/UI/Switchboard/CloseUI.h"
#include "game/UI/Widgets/UpdateButtonBar.h"
#include "game/UI/Widgets/UpdateStatFill.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class StatBarTest : public engine::test::HeadlessTest {
protected:
    // The cast is unchecked, so pass objects made by CreateUIObject, whose transform is a
    // RectTransform.
    engine::RectTransform* rectOf(engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform());
    }

    // Both helpers run in a straight line from the empty to the full position and height. At 0.5
    // they give y = -91.4 + 46.7 = -44.7 and height = -171.9 + 93.4 = -78.5.
    static float FillY(float f) { return -91.4f + f * (2.f + 91.4f); }
    static float FillH(float f) { return -171.9f + f * (14.9f + 171.9f); }
};

TEST_F(StatBarTest, StatFillIgnoresValuesFromNinetyUpToButNotIncludingHundred) {
    AxolotlStats::SetStat(eAxolotlStat::FOOD, 100.f);
    auto* go = engine::CreateUIObject("FoodFill");
    auto* bar = go->AddComponent<UpdateStatFill>();
    bar->stat = eAxolotlStat::FOOD;
    Step();
    auto* rect = rectOf(go);
    EXPECT_NEAR(rect->anchoredPosition.y, 2.f, 1e-4f);
    EXPECT_NEAR(rect->sizeDelta.y, 14.9f, 1e-4f);

    struct Case {
        float value;
        float drawnAs; // the fraction the bar shows afterwards
    } cases[] = {
        {95.f, 1.f},     // ignored: stays full
        {90.f, 1.f},     // ignored
        {99.99f, 1.f},   // ignored
        {89.9f, 0.899f}, // redrawn
        {93.f, 0.899f},  // ignored again: keeps 89.9 %
        {100.f, 1.f},    // full is always drawn
        {40.f, 0.4f},    {0.f, 0.f},
    };
    // The order of the rows matters: an ignored value keeps what the row before it drew. 93 shows
    // 0.899 because 89.9 came just before, while 95 shows 1 because the bar began full.
    for (const auto& c : cases) {
        AxolotlStats::SetStat(eAxolotlStat::FOOD, c.value);
        EXPECT_NEAR(rect->anchoredPosition.y, FillY(c.drawnAs), 1e-3f) << c.value;
        EXPECT_NEAR(rect->sizeDelta.y, FillH(c.drawnAs), 1e-3f) << c.value;
    }
    // Values outside 0..100 draw as empty or full; x is never touched.
    const float x = rect->anchoredPosition.x;
    bar->UpdateImage(-20.f);
    EXPECT_NEAR(rect->sizeDelta.y, FillH(0.f), 1e-4f);
    bar->UpdateImage(250.f);
    EXPECT_NEAR(rect->sizeDelta.y, FillH(1.f), 1e-4f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, x);
    // Another stat's changes are not followed.
    AxolotlStats::SetStat(eAxolotlStat::LOVE, 10.f);
    // The bar was last drawn full, so reacting to the 10 would show up here as a nearly empty one.
    EXPECT_NEAR(rect->sizeDelta.y, FillH(1.f), 1e-4f);
}

TEST_F(StatBarTest, StatFillUsesItsOwnRectangleAndLeavesTheEventWhenDestroyed) {
    AxolotlStats::SetStat(eAxolotlStat::CLEAN, 50.f);
    auto* other = engine::CreateUIObject("Other");
    auto* go = engine::CreateUIObject("Fill");
    auto* bar = go->AddComponent<UpdateStatFill>();
    bar->stat = eAxolotlStat::CLEAN;
    bar->Fill = rectOf(other);
    Step();
    EXPECT_NEAR(rectOf(other)->sizeDelta.y, FillH(0.5f), 1e-4f);
    // With Fill pointing at another rectangle, the widget's own keeps its starting height of 100.
    EXPECT_FLOAT_EQ(rectOf(go)->sizeDelta.y, 100.f);
    engine::Destroy(go);
    // The frame lets the destruction finish, after which the stat's event must have no subscriber
    // left.
    Step();
    EXPECT_FALSE(AxolotlStats::StatEvents()[static_cast<int>(eAxolotlStat::CLEAN)].HasSubscribers());
    AxolotlStats::SetStat(eAxolotlStat::CLEAN, 10.f); // must not reach the destroyed bar
}

TEST_F(StatBarTest, ButtonBarFillsForEveryValue) {
    AxolotlStats::SetStat(eAxolotlStat::LOVE, 30.f);
    auto* go = engine::CreateUIObject("LoveBar");
    auto* image = go->AddComponent<engine::Image>();
    auto* bar = go->AddComponent<UpdateButtonBar>();
    bar->stat = eAxolotlStat::LOVE;
    Step();
    EXPECT_NEAR(image->fillAmount, 0.3f, 1e-5f);
    // 95 falls in the range that the other widget skips; this one draws it.
    AxolotlStats::SetStat(eAxolotlStat::LOVE, 95.f);
    EXPECT_NEAR(image->fillAmount, 0.95f, 1e-5f);
    bar->UpdateImage(-5.f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.f);
    bar->UpdateImage(120.f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.f);
}

TEST_F(StatBarTest, CloseAllWindowsKeepsOnlyTheTappedOne) {
    auto* host = engine::GameObject::Create("Host");
    auto* close = host->AddComponent<CloseUI>();
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    close->UIWindows = {a, b};
    // A null window leaves the whole group as it was instead of closing everything.
    close->CloseAllWindows(nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    close->CloseAllWindows(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

} // namespace
} // namespace game
