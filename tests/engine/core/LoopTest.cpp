/*
 * Pins the order of phases within a frame, the advance of simulated time, quitting, and the
 * delivery of pause and focus notices. Behaviours, a fake backend, hooks and coroutines append
 * names to one shared list, which the tests then compare with the expected sequence. Frames last
 * 1/60 s under the fixture's clock, except where a test installs its own. The list outlives a
 * single test, so the fixture clears it during set-up.
 */
#include "engine/core/Loop.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SimulatedFrameClock.h"
#include "engine/core/Time.h"
#include "engine/scene/MonoBehaviour.h"

#include "support/HeadlessFixture.h"

#include <algorithm>

using namespace engine;

namespace {
// Shared by Phases, FakeBackend and the lambdas below; entries stand in call order, so clear it
// just before the part under test.
std::vector<std::string> order;

struct Phases : MonoBehaviour {
    void Start() override { order.push_back("Start"); }
    void FixedUpdate() override { order.push_back("FixedUpdate"); }
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
    void OnApplicationPause(bool p) override { order.push_back(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { order.push_back(f ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { order.push_back("Quit"); }
    void OnDestroy() override { order.push_back("OnDestroy"); }
};

struct FakeBackend : LoopBackend {
    void PollEvents() override { order.push_back("Events"); }
    void Render() override { order.push_back("Render"); }
};
} // namespace

class LoopTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        order.clear();
    }
};

TEST_F(LoopTest, OneFrameRunsThePhasesInOrder) {
    FakeBackend backend;
    Loop::SetBackend(&backend);
    auto pre = Loop::AddPreUpdateHook([] { order.push_back("PreUpdate"); });
    auto post = Loop::AddPostFixedStepHook([] { order.push_back("PostFixed"); });
    auto started = Loop::frameStarted.Subscribe([] { order.push_back("FrameStarted"); });
    auto* p = GameObject::Create("P")->AddComponent<Phases>();
    // At 1/60 s, about 0.0167, less than one 0.02 s fixed step has built up. Frame 2 brings the
    // total to 0.0333 s, enough for exactly one.
    Step(); // frame 1: 1/60 s, no fixed step yet
    // Drops what frame 1 recorded, including Start, so the comparison covers frame 2 alone.
    order.clear();
    MainThreadQueue::Post([] { order.push_back("Queue"); });
    auto body = []() -> Routine {
        co_await NextFrame();
        order.push_back("Routine");
        co_await WaitForEndOfFrame();
        order.push_back("EndOfFrame");
    };
    // Runs at once as far as NextFrame, which records nothing; the rest falls in the stepped
    // frame.
    p->StartCoroutine(body());
    // Destruction is deferred to the end of the frame, so the object still gets its updates and
    // its coroutine still finishes before OnDestroy comes last.
    Destroy(p->gameObject());
    Step();
    // The backend is a local, so the loop must let go of the pointer before the test returns.
    Loop::SetBackend(nullptr);
    EXPECT_EQ(order,
              (std::vector<std::string>{"FrameStarted", "Events", "PreUpdate", "FixedUpdate", "PostFixed", "Update",
                                        "Routine", "LateUpdate", "Queue", "Render", "EndOfFrame", "OnDestroy"}));
}

TEST_F(LoopTest, TimeAdvancesBySixtiethsAndRunStopsAfterQuitFrame) {
    GameObject::Create("P")->AddComponent<Phases>();
    EXPECT_EQ(Loop::Run(10), 10);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_NEAR(Time::timeAsDouble(), 10.0 / 60.0, 1e-12);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 60.f);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 10.0 / 60.0, 1e-12);
    order.clear();
    Loop::RequestQuit();
    // Run has no frame limit here; the pending quit request ends it after one full frame, with
    // Quit as the last entry.
    EXPECT_EQ(Loop::Run(), 1);
    EXPECT_EQ(order.back(), "Quit");
    EXPECT_EQ(std::count(order.begin(), order.end(), "Quit"), 1);
    EXPECT_TRUE(Loop::hasQuit());
}

TEST_F(LoopTest, NoticesReachActiveEnabledBehavioursOnly) {
    auto* on = GameObject::Create("On")->AddComponent<Phases>();
    auto* off = GameObject::Create("Off")->AddComponent<Phases>();
    off->SetEnabled(false);
    auto* inactive = GameObject::Create("Inactive")->AddComponent<Phases>();
    inactive->gameObject()->SetActive(false);
    (void)on;
    order.clear();
    Loop::NotifyPause(true);
    Loop::NotifyFocus(false);
    // No Step is needed, because the notices are delivered inside the Notify calls. One Pause and
    // one Blur mean that the disabled component and the one on the inactive object were passed
    // over.
    EXPECT_EQ(order, (std::vector<std::string>{"Pause", "Blur"}));
}

TEST_F(LoopTest, RealClockCapsHugeFrames) {
    struct Stalled : FrameClock {
        double BeginFrame() override { return 5.0; }
        double Now() const override { return 5.0; }
    };
    // A 5 s frame would owe 250 fixed steps; the cap on delta time bounds that catch-up work.
    Loop::SetClock(std::make_unique<Stalled>());
    int steps = 0;
    auto post = Loop::AddPostFixedStepHook([&] { ++steps; });
    Step();
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    // 16 steps use 0.32 s, and a 17th would need 0.34 s.
    EXPECT_EQ(steps, 16); // 0.333 s of 0.02 s steps
}
