// The frame passes visit only the behaviours whose class has something to run; these cases pin
// the orders and switches that must hold whatever the passes skip.
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/World.h"

#include "support/HeadlessFixture.h"

#include <functional>
#include <stdexcept>

using namespace engine;

namespace {
// Hooks append here in the order they run. The list outlives a test, so SetUp and StepEvents clear
// it.
std::vector<std::string> events;
using Events = std::vector<std::string>;

// Overrides no hook itself, so a derived class has just the hooks it declares or inherits from a
// class in between. Note joins id and hook, as in "late.LateUpdate".
struct Recorder : MonoBehaviour {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Note(const char* hook) { events.push_back(id + "." + hook); }
};
struct LateOnly : Recorder {
    using Recorder::Recorder;
    void LateUpdate() override { Note("LateUpdate"); }
};
struct FixedOnly : Recorder {
    using Recorder::Recorder;
    void FixedUpdate() override { Note("FixedUpdate"); }
};
struct StartOnly : Recorder {
    using Recorder::Recorder;
    void Start() override { Note("Start"); }
};
struct Updater : Recorder {
    using Recorder::Recorder;
    void Update() override { Note("Update"); }
};
// Overrides again what its base overrides, and adds a hook of its own.
struct Refined : Updater {
    using Updater::Updater;
    void Update() override { Note("RefinedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
};
// Runs its base's Update without declaring one.
struct Inherits : Updater {
    using Updater::Updater;
};
// The private override still runs through the base's virtual call, though code outside the class
// cannot name it.
struct PrivateUpdate : Recorder {
    using Recorder::Recorder;

private:
    void Update() override { Note("Update"); }
};
// Has no hook to run, so its id must not turn up in the events.
struct Silent : Recorder {
    using Recorder::Recorder;
};
struct StartAndUpdate : Recorder {
    using Recorder::Recorder;
    // Runs inside Start, after the note, which lets a test switch or add behaviours in the middle
    // of the start pass.
    std::function<void()> onStart;
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override { Note("Update"); }
};
// Runs `act` in its first Update.
struct Actor : Updater {
    using Updater::Updater;
    std::function<void()> act;
    void Update() override {
        Updater::Update();
        // The exchange empties act before the call, so later frames do nothing more. The callable
        // lives in a local meanwhile, so it stays valid even if the action touches act or the
        // actor.
        if (auto once = std::exchange(act, nullptr)) once();
    }
};
struct Everything : Recorder {
    using Recorder::Recorder;
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Without an object given, makes one named like the behaviour, so the order of Add calls is the
// creation order the tests compare with. T must be constructible from the id.
template <typename T>
T* Add(const char* id, GameObject* go = nullptr) {
    if (!go) go = GameObject::Create(id);
    return go->AddComponent<T>(id);
}
} // namespace

class FramePassTest : public test::HeadlessTest {
protected:
    // Also called by hand between the cases of a table, so it must leave the log empty each time.
    void SetUp() override {
        HeadlessTest::SetUp();
        events.clear();
    }
    // Returns just what these frames recorded. Notes made earlier are dropped, and the log is
    // empty again afterwards.
    Events StepEvents(int frames = 1) {
        events.clear();
        Step(frames);
        return std::exchange(events, {});
    }
};

TEST_F(FramePassTest, EachPassRunsWhatTheClassOverridesInCreationOrder) {
    Add<LateOnly>("late");
    Add<FixedOnly>("fixed");
    Add<StartOnly>("start");
    Add<Updater>("update");
    Add<Refined>("refined");
    Add<Inherits>("inherits");
    Add<PrivateUpdate>("private");
    Add<Silent>("silent");
    // Frame 1 has no fixed step yet; frame 2 has one.
    EXPECT_EQ(StepEvents(), (Events{"start.Start", "update.Update", "refined.RefinedUpdate", "inherits.Update",
                                    "private.Update", "late.LateUpdate", "refined.LateUpdate"}));
    // Start does not come again, and the fixed step runs ahead of Update.
    EXPECT_EQ(StepEvents(), (Events{"fixed.FixedUpdate", "update.Update", "refined.RefinedUpdate", "inherits.Update",
                                    "private.Update", "late.LateUpdate", "refined.LateUpdate"}));
}

TEST_F(FramePassTest, HooksWaitForStartEvenWithoutAStartOfTheirOwn) {
    // Adds its two behaviours once, from inside the update pass, to its own object.
    struct Spawner : MonoBehaviour {
        void Update() override {
            if (spawned) return;
            spawned = true;
            Add<LateOnly>("late", gameObject());
            Add<FixedOnly>("fixed", gameObject());
        }
        bool spawned = false;
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    EXPECT_EQ(StepEvents(), Events{}); // added during the update: not started in this frame's late pass
    // Frame 2's fixed step comes before its start pass.
    EXPECT_EQ(StepEvents(), Events{"late.LateUpdate"});
    // By frame 3 both have started, so the fixed step now reaches "fixed" as well.
    EXPECT_EQ(StepEvents(), (Events{"fixed.FixedUpdate", "late.LateUpdate"}));

    auto* disabled = Add<LateOnly>("disabled");
    disabled->SetEnabled(false);
    // No start pass takes a disabled behaviour, so it is still unstarted after these frames. Once
    // enabled, it starts in the next frame and gets its LateUpdate in that same frame.
    Step(2);
    disabled->SetEnabled(true);
    auto seen = StepEvents();
    // Fixed steps do not matter here, and dropping them leaves the order of the late pass to
    // compare.
    std::erase(seen, "fixed.FixedUpdate");
    EXPECT_EQ(seen, (Events{"late.LateUpdate", "disabled.LateUpdate"}));
}

TEST_F(FramePassTest, StartRunsInCreationOrderForWhatIsEnabledWhenTheStartPassReachesIt) {
    auto* early = Add<StartAndUpdate>("early");
    auto* opener = Add<StartAndUpdate>("opener");
    auto* late = Add<StartAndUpdate>("late");
    early->SetEnabled(false);
    late->SetEnabled(false);
    // Runs while the start pass is at opener: early lies behind it, late still ahead, and "added"
    // joins at the end.
    opener->onStart = [&] {
        early->SetEnabled(true);
        late->SetEnabled(true);
        Add<StartAndUpdate>("added");
    };
    // The start pass has already passed `early`, and `added` came during it: both start, and only
    // then update, next frame.
    EXPECT_EQ(StepEvents(), (Events{"opener.Start", "late.Start", "opener.Update", "late.Update"}));
    // The two stragglers start in creation order, early first and "added" last, before any Update
    // of this frame.
    EXPECT_EQ(StepEvents(),
              (Events{"early.Start", "added.Start", "early.Update", "opener.Update", "late.Update", "added.Update"}));
    EXPECT_EQ(StepEvents(), (Events{"early.Update", "opener.Update", "late.Update", "added.Update"}));
}

TEST_F(FramePassTest, SwitchesDuringAPassTakeEffectForTheRestOfIt) {
    // The actor is created first and acts in its own Update, so both targets are still ahead in
    // the pass when the switch happens.
    struct Case {
        const char* name;
        // When true, `before` runs ahead of the first frame and its target has not started by the
        // time of the act. Otherwise it runs after that frame, when all three have started.
        bool beforeTheFirstFrame;
        std::function<void(Updater* first, Updater* second)> before;
        std::function<void(Updater* first, Updater* second)> act;
        // `frame` is what the frame of the act records, `next` the frame after it.
        Events frame;
        Events next;
    };
    // Switches and immediate destruction count for the rest of the pass. Destroy waits for the end
    // of the frame, so "first" still updates once. An object activated before its start has missed
    // this frame's start pass and first updates in the next one.
    std::vector<Case> cases = {
        {"disable",
         false,
         nullptr,
         [](Updater* first, Updater*) { first->SetEnabled(false); },
         {"actor.Update", "second.Update"},
         {"actor.Update", "second.Update"}},
        {"deactivate the object",
         false,
         nullptr,
         [](Updater*, Updater* second) { second->gameObject()->SetActive(false); },
         {"actor.Update", "first.Update"},
         {"actor.Update", "first.Update"}},
        {"destroy at once",
         false,
         nullptr,
         [](Updater* first, Updater*) { World::DestroyImmediate(first->gameObject()); },
         {"actor.Update", "second.Update"},
         {"actor.Update", "second.Update"}},
        {"destroy at the end of the frame",
         false,
         nullptr,
         [](Updater* first, Updater*) { Destroy(first); },
         {"actor.Update", "first.Update", "second.Update"},
         {"actor.Update", "second.Update"}},
        {"enable a started one",
         false,
         [](Updater* first, Updater*) { first->SetEnabled(false); },
         [](Updater* first, Updater*) { first->SetEnabled(true); },
         {"actor.Update", "first.Update", "second.Update"},
         {"actor.Update", "first.Update", "second.Update"}},
        {"activate one not yet started",
         true,
         [](Updater*, Updater* second) { second->gameObject()->SetActive(false); },
         [](Updater*, Updater* second) { second->gameObject()->SetActive(true); },
         {"actor.Update", "first.Update"},
         {"actor.Update", "first.Update", "second.Update"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh world with the same creation order, so the fixture is reset and
        // set up again inside the loop.
        ResetProcess();
        SetUp();
        auto* actor = Add<Actor>("actor");
        auto* first = Add<Updater>("first");
        auto* second = Add<Updater>("second");
        if (c.before && c.beforeTheFirstFrame) c.before(first, second);
        Step();
        if (c.before && !c.beforeTheFirstFrame) c.before(first, second);
        // Set only after the warm-up frame, so that the act falls in the first measured frame.
        actor->act = [&] { c.act(first, second); };
        EXPECT_EQ(StepEvents(), c.frame);
        EXPECT_EQ(StepEvents(), c.next);
    }
}

TEST_F(FramePassTest, RemovedBehavioursLeaveTheRestRunningInOrder) {
    std::vector<Updater*> updaters;
    for (const char* id : {"a", "b", "c", "d"}) updaters.push_back(Add<Updater>(id));
    auto* late = Add<LateOnly>("late");
    Step();
    // Removes "b" with its whole object and, below, "c" as a component alone, each followed by a
    // frame in which the removal is carried out.
    Destroy(updaters[1]->gameObject());
    Step();
    Destroy(updaters[2]);
    Step();
    // A behaviour added after removals goes to the end of the order and does not take the place of
    // a removed one.
    Add<Updater>("e");
    late->SetEnabled(false);
    EXPECT_EQ(StepEvents(), (Events{"a.Update", "d.Update", "e.Update"}));
    // Enabling it again is enough to bring it back to the late pass, since it started in the first
    // frame.
    late->SetEnabled(true);
    EXPECT_EQ(StepEvents(), (Events{"a.Update", "d.Update", "e.Update", "late.LateUpdate"}));
    Destroy(updaters[0]);
    Destroy(late);
    Step();
    EXPECT_EQ(StepEvents(), (Events{"d.Update", "e.Update"}));
}

TEST_F(FramePassTest, ComponentsAttachedWithoutTheirClassRunEveryHook) {
    auto* go = GameObject::Create("G");
    // Handed over as a finished object, not through AddComponent<T>, where the call names the
    // class. Every hook must still run.
    World::AttachComponent(go, std::make_unique<Everything>("any"));
    // No frame has run yet, so this notice arrives before Start.
    Loop::NotifyFocus(false);
    EXPECT_EQ(events, Events{"any.Blur"});
    // Two frames in one list: the first has no fixed step, the second has it ahead of Update.
    EXPECT_EQ(StepEvents(2),
              (Events{"any.Start", "any.Update", "any.LateUpdate", "any.FixedUpdate", "any.Update", "any.LateUpdate"}));
}

TEST_F(FramePassTest, NoticesReachEnabledBehavioursInCreationOrderBeforeTheyStart) {
    Add<Everything>("a");
    Add<Updater>("deaf");
    auto* off = Add<Everything>("off");
    Add<Everything>("b");
    // Disabled before the notices are sent, so it must miss them. "deaf" is enabled but has no
    // hook for them.
    off->SetEnabled(false);
    Loop::NotifyPause(true);
    Loop::NotifyFocus(true);
    EXPECT_EQ(events, (Events{"a.Pause", "b.Pause", "a.Focus", "b.Focus"}));
    events.clear();
    Loop::RequestQuit();
    // The quit notices come at the end of what this frame records, so comparing the last two
    // events is enough and the frame's other hooks need no listing.
    Step();
    EXPECT_EQ(events.back(), "b.Quit");
    EXPECT_EQ(events[events.size() - 2], "a.Quit");
}

TEST_F(FramePassTest, AFailingHookIsLoggedAndThePassGoesOn) {
    // Created ahead of "after", so an exception that ended the pass would also silence the
    // behaviour behind it.
    struct Throws : Recorder {
        using Recorder::Recorder;
        void Start() override { throw std::runtime_error("no start"); }
        void LateUpdate() override { throw std::runtime_error("no late"); }
    };
    Add<Throws>("thrower");
    Add<Everything>("after");
    LogCapture logs;
    // Keeps the expected errors out of the output, while the capture still counts them.
    Log::SetQuiet(true);
    auto seen = StepEvents(2);
    Log::SetQuiet(false);
    EXPECT_EQ(seen, (Events{"after.Start", "after.Update", "after.LateUpdate", "after.FixedUpdate", "after.Update",
                            "after.LateUpdate"}));
    EXPECT_EQ(logs.Count("Exception in Start of 'thrower': no start"), 1);
    // A Start that throws still counts as done: it is not tried again, and LateUpdate is called in
    // both frames.
    EXPECT_EQ(logs.Count("Exception in LateUpdate of 'thrower': no late"), 2);
}

TEST_F(FramePassTest, BehavioursRemovedBeforeTheyStartDoNotHoldUpTheOthers) {
    auto* gone = Add<StartAndUpdate>("gone");
    auto* off = Add<StartAndUpdate>("off");
    auto* removed = Add<StartAndUpdate>("removed");
    Add<StartAndUpdate>("kept");
    off->SetEnabled(false);
    // Three ways to drop out before the first frame: "gone" is destroyed at once, "off" is
    // disabled, and "removed" is only marked, so it still starts and updates in this frame.
    World::DestroyImmediate(gone->gameObject());
    Destroy(removed);
    EXPECT_EQ(StepEvents(), (Events{"removed.Start", "kept.Start", "removed.Update", "kept.Update"}));
    // This one goes without ever having started, and the start pass must still reach "later"
    // afterwards.
    Destroy(off->gameObject());
    Step();
    Add<StartAndUpdate>("later");
    EXPECT_EQ(StepEvents(), (Events{"later.Start", "kept.Update", "later.Update"}));
}
