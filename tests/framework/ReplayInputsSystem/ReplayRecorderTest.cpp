// The recorder writes what the player plays back; the virtual fingers and keyboard behave like
// the real ones.
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/FakeDialogs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

#include "framework/ReplayInputsSystem/KeyboardButtonKey.h"
#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/SaveReplayInputs.h"
#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"
#include "framework/ReplayInputsSystem/VirtualTouch.h"
#include "framework/ReplayInputsSystem/WriteReplayInputs.h"

#include "support/HeadlessFixture.h"

#include <string>
#include <vector>

namespace fw {
namespace {

// Splits at line feeds and drops whatever follows the last one: "a\nb" gives only "a". A macro
// without its final line feed would therefore come up one line short in the tests.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

class ReplayRecorderTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Screen::SetResolution(540, 960);
        auto* go = engine::GameObject::Create("QATools");
        // Writer and store sit on the same object and the test never links them; what the writer
        // records is read back through the store.
        writer = go->AddComponent<WriteReplayInputs>();
        store = go->AddComponent<SaveReplayInputs>();
    }

    // Puts finger 0 down, moves it and lifts it, with frames between the steps so that each is
    // seen on its own. Equal points make a tap.
    void Touch(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::InjectPointerDown(0, from);
        Step(2);
        engine::Input::InjectPointerMove(0, to);
        Step(1);
        engine::Input::InjectPointerUp(0, to);
        Step(2);
    }

    engine::Handle<WriteReplayInputs> writer;
    engine::Handle<SaveReplayInputs> store;
};

TEST_F(ReplayRecorderTest, ATapAfterTheDelayedStartIsThreeLinesEndingInALineFeed) {
    writer->StartRecording();
    // Recording starts about one second after the call, so two seconds here leave a recorded wait
    // of about 1.0 before the tap.
    StepSeconds(2.0);
    Touch({100, 200}, {100, 200});
    writer->StopRecording();
    const std::string macro = store->GetReplayAsString();
    ASSERT_FALSE(macro.empty());
    EXPECT_EQ(macro.back(), '\n');
    const auto lines = Lines(macro);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Resolution 540 x 960 @ 60Hz");
    // `rfind` with position 0 can match only at the start, so this is a prefix test; the five
    // characters of "Wait " are then skipped to read the number.
    ASSERT_EQ(lines[1].rfind("Wait ", 0), 0u);
    const float wait = std::stof(lines[1].substr(5));
    EXPECT_NEAR(wait, 1.0f, 0.15f);
    EXPECT_EQ(lines[2], "Tap 100 200");
    // Stopping sets the clock back to zero.
    EXPECT_EQ(writer->GetActualTimer(), "0:00");
}

TEST_F(ReplayRecorderTest, EqualDistancesFromTheOriginAreATapAtTheEnd) {
    writer->StartRecording();
    StepSeconds(1.1);
    // Tap or swipe is decided by comparing each point's distance from the origin, not the distance
    // between the points. (300, 400) and (0, 500) are both 500 away, so this counts as a tap at
    // the end point although the finger moved about 316.
    Touch({300, 400}, {0, 500});
    Touch({10, 10}, {400, 400});
    const auto lines = Lines(store->GetReplayAsString());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "Tap 0 500");
    EXPECT_EQ(lines[4], "Swipe 10 10 400 400");
}

TEST_F(ReplayRecorderTest, ThePanelClockShowsMinutesAndSeconds) {
    // 75.5 s is one minute and 15 s with the fraction dropped; the second value shows that seconds
    // are padded to two digits.
    writer->timer = 75.5f;
    EXPECT_EQ(writer->GetActualTimer(), "1:15");
    writer->timer = 5.f;
    EXPECT_EQ(writer->GetActualTimer(), "0:05");
}

TEST_F(ReplayRecorderTest, AnEmptyMacroIsRefused) {
    std::string macro;
    // Nothing was recorded, so the call reports failure instead of handing back an empty macro as
    // a good one.
    EXPECT_FALSE(store->GetCurrentMacro(macro));
}

TEST_F(ReplayRecorderTest, ARecordedMacroPlaysBackToTheSameTouches) {
    writer->StartRecording();
    StepSeconds(1.2);
    Touch({120, 300}, {120, 300});
    StepSeconds(0.5);
    Touch({400, 80}, {400, 80});
    writer->StopRecording();
    const std::string macro = store->GetReplayAsString();

    auto* reader = engine::GameObject::Create("Reader")->AddComponent<ReadReplayInputs>();
    std::vector<engine::Vector2> began;
    reader->StartReadingFile(macro);
    // Counts the frames stepped once the reader is done: ten more let the last injected touches
    // arrive, and 300 caps the whole loop.
    int after = 0;
    for (int i = 0; i < 300 && after < 10; ++i) {
        if (!reader->IsReading()) ++after;
        Step(1);
        for (int t = 0; t < engine::Input::touchCount(); ++t)
            if (engine::Input::GetTouch(t).phase == engine::TouchPhase::Began)
                began.push_back(engine::Input::GetTouch(t).position);
    }
    ASSERT_EQ(began.size(), 2u);
    // Recording and playback share one resolution, so the points must come back exactly, without
    // scaling.
    EXPECT_EQ(began[0], (engine::Vector2{120, 300}));
    EXPECT_EQ(began[1], (engine::Vector2{400, 80}));
}

TEST_F(ReplayRecorderTest, TwoDragsStartedTogetherEndTogether) {
    auto* touch = engine::GameObject::Create("Hand")->AddComponent<VirtualTouch>();
    int ended = 0;
    int endFrameA = -1, endFrameB = -1;
    int frame = 0;
    // The callbacks capture `frame` by reference, so each stores the loop's value at the moment
    // its drag ends. Equal values mean that both ended within the same step.
    touch->HoldClickOverSeconds(
        [&] {
            ++ended;
            endFrameA = frame;
        },
        0, {10, 10}, {200, 10}, 1.f);
    touch->HoldClickOverSeconds(
        [&] {
            ++ended;
            endFrameB = frame;
        },
        1, {10, 50}, {200, 50}, 1.f);
    // Both fingers count as down at once, before any frame has run.
    EXPECT_EQ(VirtualTouch::TouchCount(), 2);
    for (; frame < 90 && ended < 2; ++frame) Step(1);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(endFrameA, endFrameB);
    EXPECT_EQ(VirtualTouch::TouchCount(), 0);
    // The last position of finger 0 can still be read after the count is back to 0; a drag from x
    // = 10 to 200 must have gone past 150.
    EXPECT_GT(VirtualTouch::GetTouch(0).position.x, 150.f);
}

class VirtualKeyBoardTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* canvas = engine::GameObject::Create("KeyboardCanvas");
        auto* go = engine::GameObject::Create("Keyboard", canvas->transform());
        keyboard = go->AddComponent<VirtualKeyBoard>();
        display = engine::GameObject::Create("Display", go->transform())->AddComponent<engine::InputField>();
        keyboard->InputFieldDisplay = display;
        a = Key(go, U'a', [](KeyboardButtonKey& k) { k.IsChar = true; });
        b = Key(go, U'b', [](KeyboardButtonKey& k) { k.IsChar = true; });
        shift = Key(go, 0, [](KeyboardButtonKey& k) { k.MayusKey = true; });
        back = Key(go, 0, [](KeyboardButtonKey& k) { k.BackspaceKey = true; });
        // The character is deliberately not a space: the typing test expects ' ', so the flag has
        // to win over `Char`.
        space = Key(go, U'x', [](KeyboardButtonKey& k) { k.SpaceKey = true; });
        Step(1);
    }

    // Builds a button with a child label and adds the key component last, once both exist. `flags`
    // sets the key's role, and the button is returned because the tests press keys through
    // `onClick`.
    template <typename F>
    engine::Button* Key(engine::GameObject* parent, char32_t c, F flags) {
        auto* go = engine::GameObject::Create("Key", parent->transform());
        auto* button = go->AddComponent<engine::Button>();
        engine::GameObject::Create("Label", go->transform())->AddComponent<engine::TextLabel>();
        auto* key = go->AddComponent<KeyboardButtonKey>();
        key->Char = c;
        key->VirtualKeyBoard = keyboard;
        flags(*key);
        return button;
    }

    engine::Handle<VirtualKeyBoard> keyboard;
    engine::Handle<engine::InputField> display;
    engine::Button *a = nullptr, *b = nullptr, *shift = nullptr, *back = nullptr, *space = nullptr;
};

TEST_F(VirtualKeyBoardTest, TypingWithShiftAndHidingWritesTheSelectedField) {
    auto* target = engine::GameObject::Create("Target")->AddComponent<engine::InputField>();
    keyboard->InputFieldSelected = target;
    // Shift changes the letter after it: a, shift, b, space gives "aB ".
    a->onClick.Invoke();
    shift->onClick.Invoke();
    b->onClick.Invoke();
    space->onClick.Invoke();
    EXPECT_EQ(display->text(), "aB ");
    // Typing goes to the display first; hiding the keyboard is what copies the text to the
    // selected field, trailing space included.
    keyboard->HideKeyBoard();
    EXPECT_EQ(target->text(), "aB ");
    EXPECT_FALSE(keyboard->isShowing);
}

TEST_F(VirtualKeyBoardTest, BackspaceOnAnEmptyDisplayLeavesItEmpty) {
    // Pressed first with nothing to delete, then again after a letter, to show that the early
    // press has no later effect.
    back->onClick.Invoke();
    EXPECT_EQ(display->text(), "");
    a->onClick.Invoke();
    back->onClick.Invoke();
    EXPECT_EQ(display->text(), "");
}

} // namespace
} // namespace fw
