// The debug overlays: the time label's text and hours field, the frame-rate line, the touch
// markers at the touches, and the overlay switched by the code field and the framework cheat.
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/RectTransform.h"

#include "framework/CheatsSystem/QuenframeworkCheats.h"
#include "framework/DebugTools/PointerInput.h"
#include "framework/DebugTools/TimeDebug.h"
#include "framework/Http/PasswordController.h"
#include "framework/TimeManager/NTimeManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::TimeSpan;

class OverlaysTest : public engine::test::HeadlessTest {};

TEST_F(OverlaysTest, TheTimeLabelShowsTheClockAndItsOffset) {
    const engine::DateTime now(2026, 12, 21, 5, 3, 34);
    struct Case {
        TimeSpan offset;
        const char* text;
    };
    // A positive offset below a day gets a plus sign, a negative one a minus. From a full day on,
    // the days are put in front with a dot and no plus, and zero has no sign either.
    const Case cases[] = {
        {TimeSpan::FromHours(5), "2026/12/21 05:03:34 (+05:00:00)"},
        {TimeSpan::FromDays(1), "2026/12/21 05:03:34 (1.00:00:00)"},
        {TimeSpan::FromHours(-3), "2026/12/21 05:03:34 (-03:00:00)"},
        {TimeSpan(), "2026/12/21 05:03:34 (00:00:00)"},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::TimeDebug::Format(now, c.offset), c.text);
}

TEST_F(OverlaysTest, TheHoursFieldSetsWholeHoursOnly) {
    auto* go = engine::CreateUIObject("Time", nullptr);
    auto* time = go->AddComponent<fw::TimeDebug>();
    time->OverwritenHours = engine::CreateUIObject("Hours", go->transform())->AddComponent<engine::InputField>();
    time->DateTimeUI = engine::CreateUIObject("Label", go->transform())->AddComponent<engine::Text>();
    // Two days is a value none of the texts could produce, so finding it unchanged proves the text
    // was refused.
    fw::NTimeManager::overwrittenTime = TimeSpan::FromDays(2);
    // No number, a fraction and an empty field: each must leave the offset alone, and none may
    // reset it to zero.
    for (const char* text : {"abc", "1.5", ""}) {
        time->OverwritenHours->SetText(text);
        time->OverwriteHours();
        EXPECT_EQ(fw::NTimeManager::overwrittenTime, TimeSpan::FromDays(2)) << text;
    }
    time->OverwritenHours->SetText("12");
    time->OverwriteHours();
    EXPECT_EQ(fw::NTimeManager::overwrittenTime, TimeSpan::FromHours(12));
    // The label shows the device clock plus the offset: 03:04:05 and twelve hours make 15:04:05.
    // The fake clock stands still, so stepping does not move the seconds.
    fakes().deviceClock->Set(engine::DateTime(2026, 1, 2, 3, 4, 5));
    Step(3);
    EXPECT_EQ(time->DateTimeUI->text, "2026/01/02 15:04:05 (+12:00:00)");
    // The offset is static and would otherwise shift the clock of later tests.
    fw::NTimeManager::overwrittenTime = TimeSpan();
}

TEST_F(OverlaysTest, TheFrameRateIsMeasuredFourTimesASecondWithTheRestCarried) {
    auto* overlay = engine::CreateUIObject("Pointer", nullptr)->AddComponent<fw::PointerInput>();
    // 59 frames of 0.004 s add up to 0.236 s, still short of the quarter second, so no rate has
    // been worked out yet.
    for (int i = 0; i < 59; ++i) overlay->CountFrame(0.004f);
    EXPECT_EQ(overlay->fps, 0.f);
    overlay->CountFrame(0.024f); // 60 frames in 0.26 s
    // 60 frames divided by 0.26 s gives 230.77. The 0.01 s beyond the quarter second stays in dt
    // and counts towards the next measurement, while the frame count starts again at zero.
    EXPECT_NEAR(overlay->fps, 230.77f, 0.01f);
    EXPECT_NEAR(overlay->dt, 0.01f, 1e-4f);
    EXPECT_EQ(overlay->frameCount, 0);
    EXPECT_EQ(overlay->FpsText(), "540 x 960 @ 60Hz 230.8 FPS");
}

class PointerOverlayTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* canvasObject = engine::CreateUIObject("QACanvas", nullptr);
        canvasObject->AddComponent<engine::Canvas>();
        auto* go = engine::CreateUIObject("PointerInput", canvasObject->transform());
        overlay = go->AddComponent<fw::PointerInput>();
        overlay->txtFps = engine::CreateUIObject("Fps", go->transform())->AddComponent<engine::Text>();
        // Builds one marker with all the parts the overlay drives: the group that fades, both
        // lines, the dot and the text. The marker's fields are wired by hand, since there is no
        // scene file to fill them.
        overlay->CrossPointer = engine::Template([](engine::Transform* parent) {
            auto* m = engine::CreateUIObject("Marker", parent);
            auto* point = m->AddComponent<fw::TouchPoint>();
            point->CanvasG = m->AddComponent<engine::CanvasGroup>();
            point->lineHorizontal = engine::CreateUIObject("H", m->transform())->AddComponent<engine::Image>();
            point->lineVertical = engine::CreateUIObject("V", m->transform())->AddComponent<engine::Image>();
            point->Pointer = engine::CreateUIObject("Dot", m->transform());
            point->Text = engine::CreateUIObject("Text", m->transform())->AddComponent<engine::Text>();
            return m;
        });
        Step(); // it starts hidden
    }
    fw::PointerInput* overlay = nullptr;
};

TEST_F(PointerOverlayTest, CodesAndTheCheatToggleItAndMarkersFollowTheTouches) {
    EXPECT_FALSE(fw::PointerInput::IsShown());
    fw::PasswordController::OnToggleTouchOverlay.Invoke(true); // the cross-lines code
    EXPECT_TRUE(fw::PointerInput::IsShown());
    EXPECT_FALSE(overlay->OnlyPointers);
    Step();
    // Searching backwards from position 0 makes this a test of the beginning only, because the
    // rate that follows depends on the run.
    EXPECT_EQ(overlay->txtFps->text.rfind("540 x 960 @ 60Hz ", 0), 0u);

    engine::Input::InjectPointerDown(0, {100.f, 200.f});
    Step();
    ASSERT_EQ(overlay->Lines.size(), 1u);
    // The same marker is followed through the rest of the test: it is hidden after the release and
    // used again for the second touch, not replaced.
    fw::TouchPoint* marker = overlay->Lines[0].Get();
    EXPECT_TRUE(marker->visible);
    EXPECT_EQ(marker->Text->text, "100 X 200");
    EXPECT_TRUE(marker->lineHorizontal->gameObject()->activeSelf());
    auto* dot = dynamic_cast<engine::RectTransform*>(marker->Pointer->transform());
    // The dot is placed at the touch shifted by the overlay's screenW and screenH, while the text
    // shows the unshifted position.
    EXPECT_FLOAT_EQ(dot->anchoredPosition.x, 100.f - overlay->screenW);
    EXPECT_FLOAT_EQ(dot->anchoredPosition.y, 200.f - overlay->screenH);

    engine::Input::InjectPointerUp(0, {100.f, 200.f});
    Step(2);
    // Releasing ends visible first; the marker then fades over the following frames, so its alpha
    // is checked only after more steps.
    EXPECT_FALSE(marker->visible);
    Step(15);
    EXPECT_FLOAT_EQ(marker->CanvasG->alpha, 0.f); // gone in about a sixth of a second

    // The overlay is showing, so this call hides it. The next one finds it hidden and brings it
    // back, with false leaving out the lines and the text.
    fw::QuenframeworkCheats::TogglePointerOverlay(true); // off
    EXPECT_FALSE(fw::PointerInput::IsShown());
    fw::QuenframeworkCheats::TogglePointerOverlay(false); // on, pointers only
    EXPECT_TRUE(fw::PointerInput::IsShown());
    EXPECT_TRUE(overlay->OnlyPointers);
    engine::Input::InjectPointerDown(0, {50.f, 60.f});
    Step();
    // The lines and the text were on for the first touch, so this shows that a reused marker is
    // switched to the current mode.
    EXPECT_FALSE(marker->lineHorizontal->gameObject()->activeSelf());
    EXPECT_FALSE(marker->Text->gameObject()->activeSelf());
    // The fade had taken the alpha to zero, and a new touch has to bring it back in full.
    EXPECT_FLOAT_EQ(marker->CanvasG->alpha, 1.f);
}

} // namespace
