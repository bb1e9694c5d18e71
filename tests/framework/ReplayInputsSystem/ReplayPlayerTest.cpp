// The macro player: lines, waits, loops, scaling, the fields it writes and the macros it refuses.
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FakeDialogs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

#include "framework/ReplayInputsSystem/PanZoom.h"
#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"
#include "framework/ReplayInputsSystem/VirtualTouch.h"

#include "support/HeadlessFixture.h"

#include <string>
#include <vector>

namespace fw {
namespace {

struct SeenTouch {
    int frame;
    engine::Vector2 position;
    engine::TouchPhase phase;
};

// Notes every touch that begins or ends, as the game would see it.
class TouchProbe : public engine::MonoBehaviour {
public:
    // Only Began and Ended are kept, so holding or moving a finger adds no entries and one tap
    // should leave one Began.
    std::vector<SeenTouch> seen;

protected:
    void Update() override {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            auto t = engine::Input::GetTouch(i);
            if (t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Ended)
                seen.push_back({engine::Time::frameCount(), t.position, t.phase});
        }
    }
};

class ReplayPlayerTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A 9:16 portrait screen, which the 1080 x 1920 macro shares and `kRes` matches exactly,
        // so tests using `kRes` get their points back unscaled.
        engine::Screen::SetResolution(720, 1280);
        auto* go = engine::GameObject::Create("QATools");
        reader = go->AddComponent<ReadReplayInputs>();
        probe = engine::GameObject::Create("Probe")->AddComponent<TouchProbe>();
        // The lambda captures the fixture, so the subscription is kept in a member beside the
        // vector it fills.
        readingSub = ReadReplayInputs::OnReading.Subscribe([this](bool on) { notices.push_back(on); });
    }

    std::vector<engine::Vector2> Began() const {
        std::vector<engine::Vector2> out;
        for (const auto& t : probe->seen)
            if (t.phase == engine::TouchPhase::Began) out.push_back(t.position);
        return out;
    }
    bool EndToast() {
        for (const auto& t : fakes().dialogs->toasts)
            if (t.text == "Replay has ended / stopped") return true;
        return false;
    }
    // Plays to the end (or gives up after `frames`).
    void Play(const std::string& macro, int frames = 600) {
        // The result of `StepUntil` is dropped, so running out of frames does not fail here; tests
        // that care check `IsReading()` afterwards.
        reader->StartReadingFile(macro);
        StepUntil([this] { return !reader->IsReading(); }, frames);
        Step(20); // the last injected touches land, a tap every two frames
    }

    engine::Handle<ReadReplayInputs> reader;
    engine::Handle<TouchProbe> probe;
    std::vector<bool> notices;
    engine::Subscription readingSub;
};

TEST_F(ReplayPlayerTest, SameAspectKeepsTheScreenAndTapsAtTheScaledPointAfterTheWait) {
    // Both sizes are 9:16, so the points are scaled by 720 / 1080 = 2/3: 540 becomes 360 and 960
    // becomes 640.
    reader->StartReadingFile("Resolution 1080 x 1920 @ 60Hz\nWait 0.5\nTap 540 960\n");
    // Stops just short of the half second; the next step brings the total to 0.65 s, past the
    // wait, so the two checks bracket the moment of the tap.
    StepSeconds(0.45);
    EXPECT_TRUE(Began().empty());
    StepSeconds(0.2);
    ASSERT_EQ(Began().size(), 1u);
    EXPECT_FLOAT_EQ(Began()[0].x, 360.f);
    EXPECT_FLOAT_EQ(Began()[0].y, 640.f);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1280);
}

TEST_F(ReplayPlayerTest, OtherAspectSetsTheRecordedResolution) {
    // 1080 / 2400 is 0.45 while the macro's 1080 / 1920 is 0.5625, so scaling would distort the
    // points and the recorded size is set instead.
    engine::Screen::SetResolution(1080, 2400);
    Play("Resolution 1080 x 1920 @ 60Hz\nWait 0.5\nTap 540 960\n");
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
}

TEST_F(ReplayPlayerTest, CommaDecimalWaitsItsMilliseconds) {
    // A parser that stopped at the comma would wait 0 s and tap before the first check at 0.2 s;
    // the second check, at 0.32 s, lies past the 250 ms.
    reader->StartReadingFile("Resolution 720 x 1280 @ 60Hz\nWait 0,25\nTap 10 10\n");
    StepSeconds(0.2);
    EXPECT_TRUE(Began().empty());
    StepSeconds(0.12);
    EXPECT_EQ(Began().size(), 1u);
}

struct LoopCase {
    const char* name;
    std::string macro;
    int firstPoint;  // taps at (1, 1)
    int secondPoint; // taps at (2, 2)
};

class ReplayLoopTest : public ReplayPlayerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(ReplayLoopTest, RunsEachChunkItsCountThenStops) {
    const auto& c = GetParam();
    Play(c.macro);
    int first = 0, second = 0;
    for (auto p : Began()) {
        // Points are told apart by x alone. Exact comparison works because `kRes` causes no
        // scaling and 1 and 2 are exact floats.
        if (p.x == 1.f) ++first;
        if (p.x == 2.f) ++second;
    }
    EXPECT_EQ(first, c.firstPoint);
    EXPECT_EQ(second, c.secondPoint);
    EXPECT_FALSE(reader->IsReading());
    EXPECT_TRUE(EndToast());
}

const std::string kRes = "Resolution 720 x 1280 @ 60Hz\n";
// The count after `While` is the number of repeats after the first pass, so `While 2` taps 1 + 2 =
// 3 times and a missing count means a single pass. A missing final line feed must neither lose the
// last line nor run it twice, and an empty line ends the macro before the second tap.
INSTANTIATE_TEST_SUITE_P(
    Macros, ReplayLoopTest,
    ::testing::Values(LoopCase{"WhileTwo", kRes + "While 2\nTap 1 1\nEnd\nTap 2 2\n", 3, 1},
                      LoopCase{"WhileTwoNoFinalLineFeed", kRes + "While 2\nTap 1 1\nEnd\nTap 2 2", 3, 1},
                      LoopCase{"WhileWithoutCountRunsOnce", kRes + "While\nTap 1 1\nEnd\nTap 2 2\n", 1, 1},
                      LoopCase{"NoFinalLineFeedRunsTheLastLineOnce", kRes + "Tap 1 1\nTap 2 2", 1, 1},
                      LoopCase{"EmptyLineEndsTheMacro", kRes + "Tap 1 1\n\nTap 2 2\n", 1, 0}),
    [](const auto& p) { return std::string(p.param.name); });

struct RefusedCase {
    const char* name;
    std::string macro;
};

class ReplayRefusalTest : public ReplayPlayerTest, public ::testing::WithParamInterface<RefusedCase> {};

// Outside input: each of these stops the replay with its end notice, touching nothing.
TEST_P(ReplayRefusalTest, StopsCleanly) {
    Play(GetParam().macro);
    EXPECT_FALSE(reader->IsReading());
    EXPECT_TRUE(EndToast());
    // Exactly one start and one stop are expected, even for an empty macro. It is an ASSERT
    // because the next two lines index into the vector.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[0]);
    EXPECT_FALSE(notices[1]);
    EXPECT_TRUE(Began().empty());
}

// The bad part is the resolution itself, a line after a good one, or a loop that never closes.
// `While 3` without an `End` is refused before its body runs, so not even one tap is made. A
// missing loop count is allowed elsewhere, but one that is not a number is refused, and 1e30 is
// refused although it is finite.
INSTANTIATE_TEST_SUITE_P(
    Macros, ReplayRefusalTest,
    ::testing::Values(RefusedCase{"ZeroResolution", "Resolution 0 x 0 @ 60Hz\nTap 1 1\n"},
                      RefusedCase{"AbsurdResolution", "Resolution 99999999 x 5 @ 60Hz\nTap 1 1\n"},
                      RefusedCase{"UnknownKeyword", kRes + "Hold 1 1\nTap 1 1\n"},
                      RefusedCase{"NotANumber", kRes + "Tap x 1\n"}, RefusedCase{"NonFinite", kRes + "Tap nan 1\n"},
                      RefusedCase{"Absurd", kRes + "Tap 1e30 1\n"}, RefusedCase{"MissingArgument", kRes + "Tap 5\n"},
                      RefusedCase{"NegativeWait", kRes + "Wait -3\nTap 1 1\n"},
                      RefusedCase{"LoopCountNotANumber", kRes + "While many\nTap 1 1\nEnd\n"},
                      RefusedCase{"WhileAsTheLastMarker", kRes + "While 3\nTap 1 1\n"}, RefusedCase{"Empty", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReplayPlayerTest, WithoutResolutionPointsAreTakenAsThisScreens) {
    Play("Tap 100 200\n");
    ASSERT_EQ(Began().size(), 1u);
    EXPECT_FLOAT_EQ(Began()[0].x, 100.f);
    EXPECT_FLOAT_EQ(Began()[0].y, 200.f);
}

TEST_F(ReplayPlayerTest, StartNoticeComesBeforeTheFirstLineAndTheStopAfter) {
    Play(kRes + "Tap 1 1\n");
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[0]);
    EXPECT_FALSE(notices[1]);
}

TEST_F(ReplayPlayerTest, ANewReplayReplacesTheOneRunningWithItsPendingWait) {
    reader->StartReadingFile(kRes + "Wait 1\nTap 1 1\n");
    Step(10);
    // The new wait is longer than the old one, so a surviving first wait would fire during it and
    // show up as an extra or early touch.
    Play(kRes + "Wait 2\nTap 2 2\n", 400);
    // Extra frames give any leftover from the first macro time to appear before the touches are
    // counted.
    Step(90);
    ASSERT_EQ(Began().size(), 1u);
    EXPECT_FLOAT_EQ(Began()[0].x, 2.f);
}

TEST_F(ReplayPlayerTest, AStoppedReplaysWaitDoesNothing) {
    reader->StartReadingFile(kRes + "Wait 0.5\nTap 1 1\n");
    Step(5);
    reader->StopReadingFile();
    // Runs well past the 0.5 s wait, so a wait that outlived the stop would have tapped by now.
    StepSeconds(1.0);
    EXPECT_TRUE(Began().empty());
    // Stopping also rewinds the reader to the first line.
    EXPECT_EQ(reader->Index(), 0);
}

// A long macro of lines that run at once must not run them nested in each other.
TEST_F(ReplayPlayerTest, AHundredThousandLinesRunWithoutExhaustingTheStack) {
    std::string macro = kRes;
    // An `End` with no `While` is accepted and takes no time, which makes it a cheap line to
    // repeat.
    for (int i = 0; i < 100000; ++i) macro += "End\n";
    macro += "Tap 3 3\n";
    reader->StartReadingFile(macro);
    // 2000 frames for about 100,000 lines means that at least 50 lines must run in a frame on
    // average; one line per frame would time out.
    EXPECT_TRUE(StepUntil([this] { return !reader->IsReading(); }, 2000));
    Step(4);
    // The tap is the last line, so seeing it once shows that the whole macro was read through.
    EXPECT_EQ(Began().size(), 1u);
}

TEST_F(ReplayPlayerTest, ALoopOfAMillionRepeatsKeepsFramesGoing) {
    reader->StartReadingFile(kRes + "While 1000000\nEnd\nEnd\n");
    Step(3); // each frame runs at most its share of lines, so frames go on
    EXPECT_TRUE(reader->IsReading());
    reader->StopReadingFile();
    // No frame is stepped after the stop, so `IsReading()` has to change within the call itself,
    // even in the middle of a loop.
    EXPECT_FALSE(reader->IsReading());
}

struct FieldCase {
    const char* name;
    std::string line;
    std::string text;
};

class ReplayFieldTest : public ReplayPlayerTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ReplayFieldTest, WritesTheSelectedField) {
    // The keyboard is never handed to the reader; the player has to find it, and through it the
    // field, on its own.
    auto* keyboardObject = engine::GameObject::Create("Keyboard");
    auto* keyboard = keyboardObject->AddComponent<VirtualKeyBoard>();
    auto* field = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
    field->kind = engine::InputField::Kind::Classic;
    // One case writes a real line feed, so the field is set to take several lines.
    field->lineType = engine::InputField::LineType::MultiLineNewline;
    keyboard->legacyField = field;
    Play(kRes + GetParam().line + "\n");
    EXPECT_EQ(field->text(), GetParam().text);
}

// The text is all that follows the keyword, inner spaces included. `\\n` in this source is a
// backslash and an n in the macro, since a real line feed would split the line in two; the player
// turns the pair into a line feed.
INSTANTIATE_TEST_SUITE_P(Lines, ReplayFieldTest,
                         ::testing::Values(FieldCase{"TwoWords", "Field hello world", "hello world"},
                                           FieldCase{"EscapedLineFeed", "Field a\\nb", "a\nb"},
                                           FieldCase{"Empty", "Field", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReplayPlayerTest, ZoomChangesTheMainCameraWithinItsBounds) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->orthographicSize = 5.f;
    auto* zoom = engine::GameObject::Create("Zoom")->AddComponent<PanZoom>();
    // A positive amount is subtracted from the size, which is then held between 1 and 8: 5 - 1 =
    // 4, then 4 - 100 is raised to 1, then 1 + 100 is lowered to 8.
    zoom->Zoom(1.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.f);
    zoom->Zoom(100.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.f);
    zoom->Zoom(-100.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.f);
}

} // namespace
} // namespace fw

namespace fw {
namespace {

// Random lines of the macro's words and numbers: every one ends, none crashes or hangs.
TEST_F(ReplayPlayerTest, RandomMacrosAlwaysEnd) {
    const char* words[] = {"Resolution", "Wait", "Tap", "Swipe", "Pinch", "Field", "While", "End",  "x", "@",
                           "",           "0",    "1",   "-1",    "2,5",   "nan",   "1e9",   "60Hz", " ", "\t"};
    // The fixed seed makes every run build the same macros, so a failure can be repeated.
    std::uint32_t state = 12345;
    auto next = [&state] {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, and the small `%` below
        // would use just those, so eight of them are dropped.
        return state >> 8;
    };
    for (int round = 0; round < 300; ++round) {
        std::string macro;
        // Gives 0 to 7 lines of 1 to 9 words, so an empty macro is among the possible inputs.
        const int lines = static_cast<int>(next() % 8);
        for (int l = 0; l < lines; ++l) {
            const int tokens = 1 + static_cast<int>(next() % 9);
            for (int t = 0; t < tokens; ++t) {
                if (t) macro += ' ';
                macro += words[next() % std::size(words)];
            }
            macro += '\n';
        }
        // The same reader serves all rounds, so state left behind by one macro would carry over
        // into the next.
        reader->StartReadingFile(macro);
        // A line such as `Wait 1e9` can come up, and 6000 frames cannot sit it out, so the player
        // has to end such a macro another way. The macro is printed on failure.
        ASSERT_TRUE(StepUntil([this] { return !reader->IsReading(); }, 6000)) << macro;
    }
}

} // namespace
} // namespace fw
