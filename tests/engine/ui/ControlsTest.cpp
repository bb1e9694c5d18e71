#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include "UiFixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class ControlsTest : public test::UiEventTest {
protected:
    // A 200 x 200 view at the screen's corner over a vertical list three times as tall, at its top.
    std::pair<RectTransform*, ScrollRect*> TallList() {
        auto* viewport = Panel("viewport", nullptr, {0, 0, 200, 200});
        auto* content = Box("content", viewport, {}, {200, 600});
        content->anchorMin = {0.f, 1.f};
        content->anchorMax = {1.f, 1.f};
        content->pivot = {0.5f, 1.f};
        content->sizeDelta = {0.f, 600.f};
        auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        return {content, scroll};
    }
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* groupObject = Panel("tabs", nullptr, {0, 0, 300, 100});
    auto* group = groupObject->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* rt = Panel("tab" + std::to_string(i), groupObject, {100.f * static_cast<float>(i), 0, 100, 100});
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    group->EnsureValidState();
    EXPECT_TRUE(tabs[0]->isOn());
    changes.clear();

    Tap({150, 50});
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    // Clicking the one that is on leaves it on.
    changes.clear();
    Tap({150, 50});
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_TRUE(changes.empty());
    // With switching off allowed it goes off.
    group->allowSwitchOff = true;
    Tap({150, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    // Without notify: no callbacks, still exclusive.
    changes.clear();
    tabs[2]->SetIsOnWithoutNotify(true);
    tabs[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[0]}));
}

TEST_F(ControlsTest, ToggleCheckmarkFollowsValue) {
    auto* rt = Panel("toggle", nullptr, {0, 0, 50, 50});
    auto* check = Panel("check", rt, {0, 0, 50, 50});
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    t->graphic = check->gameObject()->GetComponent<Image>();
    t->SetIsOn(true);
    EXPECT_FLOAT_EQ(t->graphic->tintColor().a, 1.f);
    Tap({25, 25});
    EXPECT_FALSE(t->isOn());
    EXPECT_FLOAT_EQ(t->graphic->tintColor().a, 0.f);
}

TEST_F(ControlsTest, DropdownShowsPicksAndHides) {
    auto* rt = Panel("dropdown", nullptr, {100, 500, 200, 40});
    auto* caption = Box("Label", rt, {}, {200, 40})->gameObject()->AddComponent<TextLabel>();
    auto* dd = rt->gameObject()->AddComponent<Dropdown>();
    dd->captionText = caption;
    dd->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    std::vector<int> picked;
    dd->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
    EXPECT_EQ(caption->text, "Low");

    Tap({200, 520});
    ASSERT_TRUE(dd->IsExpanded());
    // Items stack below the dropdown, 40 high each: "High" is the third.
    Tap({200, 500 - 40 * 2 - 20});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(caption->text, "High");
    EXPECT_EQ(picked, (std::vector<int>{2}));
    Step(); // the list goes at the end of the frame

    // Tapping outside the open list closes it without a change.
    Tap({200, 520});
    ASSERT_TRUE(dd->IsExpanded());
    Tap({500, 900});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(picked.size(), 1u);

    dd->SetValue(7); // clamped
    EXPECT_EQ(dd->value(), 2);
    dd->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text, "Low");
    dd->ClearOptions();
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(caption->text, "");
    dd->Show(); // nothing to show
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto* track = Panel("slider", nullptr, {100, 100, 200, 20});
    auto* handle = Box("handle", track, {}, {10, 10});
    auto* fill = Box("fill", track, {}, {});
    auto* s = track->gameObject()->AddComponent<Slider>();
    s->handleRect = handle;
    s->fillRect = fill;
    s->minValue = 0.f;
    s->maxValue = 10.f;
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    s->SetValue(25.f);
    EXPECT_FLOAT_EQ(s->value(), 10.f);
    s->wholeNumbers = true;
    s->SetValue(3.4f);
    EXPECT_FLOAT_EQ(s->value(), 3.f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.3f);

    // Pressing at three quarters of the track and dragging to the end.
    module->ProcessPointer(0, {250, 110}, TouchPhase::Began);
    EXPECT_FLOAT_EQ(s->value(), 8.f); // 7.5 rounds to even
    module->ProcessPointer(0, {400, 110}, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(s->value(), 10.f);
    module->ProcessPointer(0, {400, 110}, TouchPhase::Ended);
    EXPECT_EQ(values, (std::vector<float>{10.f, 3.f, 8.f, 10.f}));
    s->SetValueWithoutNotify(1.f);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(ControlsTest, ScrollRectDragsClampsAndComesToRest) {
    auto [contentRt, scroll] = TallList();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f); // at the top

    // Past the threshold the drag begins; from there on the content follows the pointer up.
    module->ProcessPointer(0, {100, 50}, TouchPhase::Began);
    module->ProcessPointer(0, {100, 70}, TouchPhase::Moved);
    module->ProcessPointer(0, {100, 170}, TouchPhase::Moved);
    module->ProcessPointer(0, {100, 170}, TouchPhase::Ended);
    EXPECT_NEAR(contentRt->anchoredPosition.y, 100.f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(contentRt->anchoredPosition.y, 400.f, 1e-3f);

    // Pulled past the end, an elastic list springs back.
    contentRt->anchoredPosition.y = 480.f;
    StepSeconds(2.0);
    EXPECT_NEAR(contentRt->anchoredPosition.y, 400.f, 0.5f);
    // A clamped one never goes past.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->velocity = {0.f, 5000.f};
    StepSeconds(1.0);
    EXPECT_LE(contentRt->anchoredPosition.y, 400.f + 1e-3f);
    // Inertia: a flick keeps moving and slows down.
    scroll->movementType = ScrollRect::MovementType::Elastic;
    contentRt->anchoredPosition.y = 100.f;
    scroll->velocity = {0.f, 300.f};
    Step();
    float after1 = contentRt->anchoredPosition.y;
    StepSeconds(0.5);
    EXPECT_GT(after1, 100.f);
    EXPECT_GT(contentRt->anchoredPosition.y, after1);
    EXPECT_LT(scroll->velocity.y, 300.f);
}

// The wheel over a list moves it a notch at a time, away from the player showing what is
// above, and never past its ends; a horizontal list takes the vertical wheel too.
TEST_F(ControlsTest, ScrollRectFollowsTheWheelWithinItsEnds) {
    InputModule::EnsureFrameHook();
    auto [contentRt, scroll] = TallList();
    auto wheel = [&](float notches) {
        Input::InjectMouseHover({100, 100});
        Input::InjectScroll({0.f, notches});
        Step();
    };
    wheel(-2.f); // toward the player: further down the list
    EXPECT_NEAR(contentRt->anchoredPosition.y, 2.f * ScrollRect::kUnitsPerNotch, 1e-3f);
    wheel(1.f);
    EXPECT_NEAR(contentRt->anchoredPosition.y, ScrollRect::kUnitsPerNotch, 1e-3f);
    wheel(5.f); // past the top stops at the top
    EXPECT_NEAR(contentRt->anchoredPosition.y, 0.f, 1e-3f);
    wheel(-100.f);
    EXPECT_NEAR(contentRt->anchoredPosition.y, 400.f, 1e-3f);
    // Turns outside the list reach nothing.
    Input::InjectMouseHover({500, 500});
    Input::InjectScroll({0.f, 3.f});
    Step();
    EXPECT_NEAR(contentRt->anchoredPosition.y, 400.f, 1e-3f);
    // A wheel turn lasts one frame.
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.f, 0.f}));

    scroll->horizontal = true;
    scroll->vertical = false;
    contentRt->sizeDelta = {400.f, 600.f};
    contentRt->anchorMin = contentRt->anchorMax = {0.f, 1.f};
    contentRt->pivot = {0.f, 1.f};
    contentRt->anchoredPosition = {};
    wheel(1.f);
    EXPECT_NEAR(contentRt->anchoredPosition.x, -ScrollRect::kUnitsPerNotch, 1e-3f);
}
} // namespace

namespace {

// The open list lives on its own canvas: it must go with the dropdown, also at teardown.
TEST_F(ControlsTest, OpenListGoesWithItsDropdown) {
    auto* rt = Panel("dropdown", nullptr, {100, 500, 200, 40});
    auto* dd = rt->gameObject()->AddComponent<Dropdown>();
    dd->AddOptions(std::vector<std::string>{"A", "B"});
    dd->Show();
    Handle<GameObject> list = dd->list();
    ASSERT_TRUE(list);
    Destroy(rt->gameObject());
    Step();
    EXPECT_FALSE(list);
    auto* again = Panel("dropdown2", nullptr, {100, 500, 200, 40})->gameObject()->AddComponent<Dropdown>();
    again->AddOptions(std::vector<std::string>{"A"});
    again->Show(); // left open for the teardown
    EXPECT_TRUE(again->IsExpanded());
}

} // namespace
