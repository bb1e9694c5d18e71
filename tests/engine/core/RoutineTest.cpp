/*
 * Pins when coroutines resume, how they end, and how delayed calls behave alongside them. The
 * fixture creates a runner and steps once, so a test starts in frame 1 and a wait of n frames ends
 * in frame n + 1. Tests start routines outside the loop, step a known number of frames and compare
 * frame numbers or counters. Simulated frames last 1/60 s, so seconds turn into exact frame
 * counts. Tests that loop over cases reset the process and call SetUp again, since frame number
 * and scene are shared state.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/scene/MonoBehaviour.h"

#include "support/HeadlessFixture.h"

#include <chrono>
#include <stdexcept>

using namespace engine;

namespace {

struct Runner : MonoBehaviour {};

// Records the frame at which the routine resumed after `wait`.
template <typename W>
Routine ResumeFrame(W wait, int* frame) {
    // The wait is a by-value parameter and so lives in the coroutine's own frame. The int behind
    // `frame` is the caller's and must outlive the routine.
    co_await wait;
    *frame = Time::frameCount();
}

} // namespace

class RoutineTest : public test::HeadlessTest {
protected:
    // Belongs to the scene and is replaced on each SetUp, so don't keep a copy across a reset.
    Runner* runner = nullptr;
    void SetUp() override {
        HeadlessTest::SetUp();
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
        Step(); // frame 1
    }
};

// A wait begun in frame 1 (started outside the loop, so its frame is the last stepped one).
TEST_F(RoutineTest, WaitsResumeOnPinnedFrames) {
    struct Case {
        const char* name;
        // A factory instead of a ready routine, so that the routine is created after the reset and
        // writes to that case's own variable.
        std::function<Routine(int*)> make;
        int expectedFrame;
    };
    // Expected frames are 1 plus the wait at 60 frames a second: 0.5 s is 30 frames and ends in
    // 31, 250 ms is 15 and ends in 16. A zero or negative wait, or a condition that already holds,
    // still costs one frame.
    std::vector<Case> cases = {
        {"one second", [](int* f) { return ResumeFrame(WaitForSeconds(1.f), f); }, 61},
        {"half a second", [](int* f) { return ResumeFrame(WaitForSeconds(0.5f), f); }, 31},
        {"a tenth", [](int* f) { return ResumeFrame(WaitForSeconds(0.1f), f); }, 7},
        {"zero lasts a frame", [](int* f) { return ResumeFrame(WaitForSeconds(0.f), f); }, 2},
        {"negative lasts a frame", [](int* f) { return ResumeFrame(WaitForSeconds(-3.f), f); }, 2},
        {"realtime second", [](int* f) { return ResumeFrame(WaitForSecondsRealtime(1.f), f); }, 61},
        {"next frame", [](int* f) { return ResumeFrame(NextFrame(), f); }, 2},
        {"delay 250 ms", [](int* f) { return ResumeFrame(Delay(std::chrono::milliseconds(250)), f); }, 16},
        {"until true", [](int* f) { return ResumeFrame(WaitUntil([] { return true; }), f); }, 2},
        {"until frame 5", [](int* f) { return ResumeFrame(WaitUntil([] { return Time::frameCount() >= 5; }), f); }, 5},
        {"while before frame 5",
         [](int* f) { return ResumeFrame(WaitWhile([] { return Time::frameCount() < 5; }), f); }, 5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcess();
        // Builds a new runner and steps to frame 1 again; without it the expected frames would be
        // shifted by the cases before.
        SetUp();
        // -1 means not resumed yet, as frame numbers are not negative.
        int frame = -1;
        runner->StartCoroutine(c.make(&frame));
        // The limit of 200 frames makes a wait that never ends fail the check below instead of
        // hanging the run.
        StepUntil([&] { return frame >= 0; }, 200);
        EXPECT_EQ(frame, c.expectedFrame);
    }
}

TEST_F(RoutineTest, StartRunsSynchronouslyToFirstWait) {
    int step = 0;
    // The pointer is a parameter because parameters are copied into the coroutine frame. Captures
    // stay in the lambda object, which would then have to outlive the routine.
    auto body = [](int* s) -> Routine {
        *s = 1;
        co_await NextFrame();
        *s = 2;
    };
    Coroutine co = runner->StartCoroutine(body(&step));
    EXPECT_EQ(step, 1);
    EXPECT_TRUE(co.isRunning());
    Step();
    EXPECT_EQ(step, 2);
    EXPECT_FALSE(co.isRunning());
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsAndFixedStepsButNotRealtime) {
    int game = -1, real = -1, fixedSteps = 0;
    struct Fixed : MonoBehaviour {
        int* n;
        explicit Fixed(int* c) : n(c) {}
        void FixedUpdate() override { ++*n; }
    };
    GameObject::Create("F")->AddComponent<Fixed>(&fixedSteps);
    Time::SetTimeScale(0.f);
    runner->StartCoroutine(ResumeFrame(WaitForSeconds(0.5f), &game));
    runner->StartCoroutine(ResumeFrame(WaitForSecondsRealtime(0.5f), &real));
    // Reaches frame 121. The realtime wait ends in frame 31 as usual, while the game wait gains
    // nothing.
    Step(120);
    EXPECT_EQ(game, -1);
    EXPECT_EQ(real, 31);
    EXPECT_EQ(fixedSteps, 0);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    Time::SetTimeScale(1.f);
    Step(30);
    // The game wait begins counting at frame 121, and its 30 frames end in 151.
    EXPECT_EQ(game, 151);
    // Half a second holds about 25 steps of 0.02 s; the bound leaves room for where the first one
    // falls.
    EXPECT_GT(fixedSteps, 20);
}

TEST_F(RoutineTest, FixedStepsFollowScaledTime) {
    int steps = 0;
    struct Fixed : MonoBehaviour {
        int* n;
        explicit Fixed(int* c) : n(c) {}
        void FixedUpdate() override {
            ++*n;
            // Inside a fixed step deltaTime reads as the step length, not the frame length, and
            // time scale does not change it.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    GameObject::Create("F")->AddComponent<Fixed>(&steps);
    Step(); // Start
    steps = 0;
    StepSeconds(1.0);
    // 1 s / 0.02 s = 50 steps. At scale 2 the same real second holds 2 s of game time and so 100
    // steps.
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(2.f);
    steps = 0;
    StepSeconds(1.0);
    EXPECT_EQ(steps, 100);
}

TEST_F(RoutineTest, WaitForFixedUpdateAndEndOfFrame) {
    std::vector<std::string> order;
    struct Recorder : MonoBehaviour {
        std::vector<std::string>* log;
        explicit Recorder(std::vector<std::string>* l) : log(l) {}
        void FixedUpdate() override { log->push_back("FixedUpdate"); }
        void Update() override { log->push_back("Update"); }
        void LateUpdate() override { log->push_back("LateUpdate"); }
    };
    auto* rec = GameObject::Create("R")->AddComponent<Recorder>(&order);
    Step(); // started
    // Passes through three resume points: right after the FixedUpdate calls, after LateUpdate at
    // the end of that frame, then between Update and LateUpdate of the following one.
    auto body = [](std::vector<std::string>* log) -> Routine {
        co_await WaitForFixedUpdate();
        log->push_back("after fixed");
        co_await WaitForEndOfFrame();
        log->push_back("end of frame");
        co_await NextFrame();
        log->push_back("next frame");
    };
    order.clear();
    rec->StartCoroutine(body(&order));
    Step(3);
    // Frames 3 to 5 each hold one 0.02 s step.
    std::vector<std::string> expected = {"FixedUpdate",  "after fixed", "Update", "LateUpdate",
                                         "end of frame", "FixedUpdate", "Update", "next frame",
                                         "LateUpdate",   "FixedUpdate", "Update", "LateUpdate"};
    EXPECT_EQ(order, expected);
}

TEST_F(RoutineTest, StopFromInsideDoesNotResume) {
    int after = 0;
    Coroutine self;
    // Takes the handle by address, since it exists only once StartCoroutine has returned. The
    // first NextFrame gives the assignment to `self` time to happen before the handle is read.
    auto body = [](Runner* r, Coroutine* me, int* a) -> Routine {
        co_await NextFrame();
        // Stopping does not cut off the code that is running; the body carries on to its next
        // co_await and is left there.
        r->StopCoroutine(*me);
        co_await NextFrame(); // suspends, never resumes
        ++*a;
    };
    self = runner->StartCoroutine(body(runner, &self, &after));
    Step(5);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.isRunning());
}

TEST_F(RoutineTest, AwaitingChildResumesInTheFrameItEnds) {
    int childEnd = -1, parentResume = -1;
    auto child = [](int* end) -> Routine {
        co_await WaitForSeconds(0.1f);
        *end = Time::frameCount();
    };
    // Captures `child` and calls it after a suspension, so this lambda object must stay alive
    // until the routine ends.
    auto parent = [child](Runner* r, int* end, int* resume) -> Routine {
        co_await r->StartCoroutine(child(end));
        *resume = Time::frameCount();
        co_await child(end); // awaiting a routine directly works the same way
        *resume = Time::frameCount();
    };
    runner->StartCoroutine(parent(runner, &childEnd, &parentResume));
    // The child's 0.1 s is 6 frames, so it ends in frame 7 and the parent goes on in that same
    // frame. The second child starts there and ends in frame 13.
    Step(6);
    EXPECT_EQ(childEnd, 7);
    EXPECT_EQ(parentResume, 7);
    Step(6);
    EXPECT_EQ(childEnd, 13);
    EXPECT_EQ(parentResume, 13);
}

TEST_F(RoutineTest, AwaitingAStoppedChildResumesTheParent) {
    bool resumed = false;
    auto child = []() -> Routine { co_await WaitForSeconds(100.f); };
    Coroutine c = runner->StartCoroutine(child());
    auto parent = [](Coroutine awaited, bool* r) -> Routine {
        co_await awaited;
        *r = true;
    };
    runner->StartCoroutine(parent(c, &resumed));
    Step();
    EXPECT_FALSE(resumed);
    // A stopped child will not reach its end, so the stop itself must release whoever awaits it;
    // otherwise the parent would wait for good.
    runner->StopCoroutine(c);
    Step();
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, FinishedChildIsReadyAtOnce) {
    bool done = false;
    auto quick = []() -> Routine { co_return; };
    auto parent = [quick](Runner* r, bool* d) -> Routine {
        co_await r->StartCoroutine(quick());
        *d = true;
    };
    runner->StartCoroutine(parent(runner, &done));
    // No frame is stepped: the child finishes inside StartCoroutine, and awaiting a finished
    // coroutine does not suspend.
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesDisablingDoesNot) {
    struct Case {
        const char* name;
        std::function<void(Runner*)> act;
        int ticks; // 3 before the act, then one per frame while it runs
    };
    std::vector<Case> cases = {
        {"disable", [](Runner* r) { r->SetEnabled(false); }, 6},
        {"deactivate", [](Runner* r) { r->gameObject()->SetActive(false); }, 3},
        {"deactivate parent",
         [](Runner* r) {
             auto* p = GameObject::Create("P");
             // The runner's own object stays switched on here; it becomes inactive through its
             // parent, and that must stop routines as well.
             r->transform()->SetParent(p->transform());
             p->SetActive(false);
         },
         3},
        // Destruction waits for the end of the frame; the routine still runs in that frame.
        {"destroy component", [](Runner* r) { Destroy(r); }, 4},
        {"destroy object", [](Runner* r) { Destroy(r->gameObject()); }, 4},
        {"stop all", [](Runner* r) { r->StopAllCoroutines(); }, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcess();
        SetUp();
        int ticks = 0;
        auto body = [](int* t) -> Routine {
            for (;;) {
                ++*t;
                co_await NextFrame();
            }
        };
        runner->StartCoroutine(body(&ticks));
        // One tick ran inside StartCoroutine and these two frames add two more, which gives the 3
        // that the cases count from.
        Step(2);
        c.act(runner);
        Step(3);
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST_F(RoutineTest, ExceptionStopsOnlyThatRoutine) {
    LogCapture logs;
    // Keeps the expected error out of the output; the capture still receives it.
    Log::SetQuiet(true);
    int other = 0;
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    auto good = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await NextFrame();
        }
    };
    Coroutine b = runner->StartCoroutine(bad());
    runner->StartCoroutine(good(&other));
    Step(3);
    Log::SetQuiet(false);
    EXPECT_FALSE(b.isRunning());
    EXPECT_TRUE(logs.Contains("boom"));
    // One tick at the start and one in each of the 3 frames, so the failure of the other routine
    // cost this one nothing.
    EXPECT_EQ(other, 4);
}

TEST_F(RoutineTest, InvokeAndInvokeRepeating) {
    int once = -1;
    std::vector<int> repeats;
    runner->Invoke([&] { once = Time::frameCount(); }, 0.5f);
    runner->InvokeRepeating([&] { repeats.push_back(Time::frameCount()); }, 0.f, 0.25f);
    runner->StopAllCoroutines(); // leaves delayed calls alone
    // Reaches frame 41. The repeats fall in frame 2, since a zero delay still waits a frame, and
    // then every 15 frames, in 17 and 32; the next would be 47.
    Step(40);
    EXPECT_EQ(once, 31);
    EXPECT_EQ(repeats, (std::vector<int>{2, 17, 32}));
    EXPECT_TRUE(runner->IsInvoking());
    runner->CancelInvoke();
    // Runs to frame 71, well past 47, to show that the cancelled call does not come back.
    Step(30);
    EXPECT_EQ(repeats.size(), 3u);
    EXPECT_FALSE(runner->IsInvoking());
}

TEST_F(RoutineTest, DetachedRoutineWithDelay) {
    int resumed = -1;
    auto body = [](int* r) -> Routine {
        co_await Delay(std::chrono::milliseconds(1000));
        *r = Time::frameCount();
    };
    // No behaviour owns this routine, so it does not depend on an object staying active.
    StartDetached(body(&resumed));
    Time::SetTimeScale(0.f); // real time, not game time
    Step(60);
    EXPECT_EQ(resumed, 61);
}

TEST_F(RoutineTest, StartOnInactiveObjectStartsNothing) {
    LogCapture logs;
    Log::SetQuiet(true);
    runner->gameObject()->SetActive(false);
    bool ran = false;
    auto body = [](bool* r) -> Routine {
        *r = true;
        co_return;
    };
    Coroutine c = runner->StartCoroutine(body(&ran));
    Log::SetQuiet(false);
    EXPECT_FALSE(ran);
    // The returned handle tests false and the body has not run even its first line; the log
    // message is the other sign of the refusal.
    EXPECT_FALSE(c);
    EXPECT_TRUE(logs.Contains("inactive"));
}
