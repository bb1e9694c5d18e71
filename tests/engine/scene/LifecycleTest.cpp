/*
 * Pins the order in which a behaviour's hooks run from creation to destruction, and what delays
 * them: scene and template builders, inactive objects, disabled components and additions during an
 * update. Probes append each hook to one shared list, which SetUp clears, and the tests compare
 * that list after stepping frames. Further cases cover handles to destroyed objects and searches
 * through the hierarchy.
 */
#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include "support/HeadlessFixture.h"

using namespace engine;

namespace {
std::vector<std::string> events;

// All probes write to the same list, so the order between different objects can be checked as well
// as the order within one.
struct Probe : MonoBehaviour {
    std::string id;
    explicit Probe(std::string t = "p") : id(std::move(t)) {}
    void Awake() override { events.push_back(id + ".Awake"); }
    void OnEnable() override { events.push_back(id + ".OnEnable"); }
    void Start() override { events.push_back(id + ".Start"); }
    void Update() override { events.push_back(id + ".Update"); }
    void OnDisable() override { events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { events.push_back(id + ".OnDestroy"); }
};

// Awake reads a field the builder wired after AddComponent.
struct Wired : MonoBehaviour {
    Probe* target = nullptr;
    // Tells three outcomes apart: empty if Awake has not run, "null" if it ran before the wiring,
    // otherwise the target's id.
    std::string seen;
    void Awake() override { seen = target ? target->id : "null"; }
};

using Events = std::vector<std::string>;
} // namespace

class LifecycleTest : public test::HeadlessTest {
protected:
    // Also called by hand for each case of a table, which then starts with an empty list.
    void SetUp() override {
        HeadlessTest::SetUp();
        events.clear();
    }
};

TEST_F(LifecycleTest, CreateStartUpdateDestroy) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Probe>("a");
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable"}));
    Step();
    Destroy(go);
    Destroy(go);                   // twice is harmless
    EXPECT_TRUE(go->activeSelf()); // still usable this frame
    // Destruction is carried out at the end of this frame, so there is one more Update before
    // OnDisable and OnDestroy.
    Step();
    EXPECT_EQ(events,
              (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, BuilderDefersAwakeUntilItReturnsThenStartsAfterAllAwakes) {
    Wired* wired = nullptr;
    SceneManager::RegisterScene("Built", 5, [&](Scene&) {
        auto* a = GameObject::Create("A");
        wired = a->AddComponent<Wired>();
        auto* b = GameObject::Create("B", a->transform());
        auto* probe = b->AddComponent<Probe>("b");
        b->AddComponent<Probe>("c");
        // The target did not exist yet when Wired was added, so this works only because Awake
        // waits for the builder to return.
        wired->target = probe;
        EXPECT_TRUE(events.empty());
    });
    SceneManager::LoadScene("Built");
    // The load is only queued above. This frame runs the builder, then the awakes, and goes on to
    // Start and Update.
    Step();
    ASSERT_NE(wired, nullptr);
    EXPECT_EQ(wired->seen, "b");
    // Awake and OnEnable come in pairs, component by component, while Start waits until all the
    // awakes are done.
    EXPECT_EQ(events,
              (Events{"b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "b.Start", "c.Start", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, TemplateBuilderDefersAwakeToo) {
    Templates::Register("Test/Popup", [](Transform* parent) {
        auto* root = GameObject::Create("Popup", parent);
        auto* w = root->AddComponent<Wired>();
        // Added after Wired on the same object, so an Awake run from AddComponent would see no
        // target.
        w->target = root->AddComponent<Probe>("popup");
        return root;
    });
    auto* holder = GameObject::Create("Holder");
    GameObject* popup = Instantiate("Test/Popup", holder->transform());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), holder->transform());
    // No frame has been stepped, so Awake must have run before Instantiate returned.
    EXPECT_EQ(popup->GetComponent<Wired>()->seen, "popup");
    LogCapture logs;
    Log::SetQuiet(true);
    // An unknown name gives null and a log entry that contains the name.
    EXPECT_EQ(Instantiate("Test/Missing"), nullptr);
    Log::SetQuiet(false);
    EXPECT_TRUE(logs.Contains("Test/Missing"));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeWhenFirstActivated) {
    auto* go = GameObject::Create("A");
    // Must come before AddComponent, which on an active object runs Awake and OnEnable right away.
    go->SetActive(false);
    go->AddComponent<Probe>("a");
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_TRUE(events.empty());
    go->SetActive(true);
    Step();
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, SwitchesDeliverEnableAndDisable) {
    // `expected` leaves out Update, which the loop strips from the list before comparing.
    struct Case {
        const char* name;
        std::function<void(GameObject* parent, GameObject* child, Probe* p)> act;
        Events expected;
    };
    // A switch reaches the parent's probe before the child's. It passes over a child that is
    // inactive itself and a component that is disabled, and setting a state that already holds
    // sends nothing.
    std::vector<Case> cases = {
        {"deactivate parent",
         [](GameObject* parent, GameObject*, Probe*) { parent->SetActive(false); },
         {"parent.OnDisable", "child.OnDisable"}},
        {"reactivate parent",
         [](GameObject* parent, GameObject*, Probe*) {
             parent->SetActive(false);
             parent->SetActive(true);
         },
         {"parent.OnDisable", "child.OnDisable", "parent.OnEnable", "child.OnEnable"}},
        {"inactive child stays quiet",
         [](GameObject* parent, GameObject* child, Probe*) {
             child->SetActive(false);
             parent->SetActive(false);
             parent->SetActive(true);
         },
         {"child.OnDisable", "parent.OnDisable", "parent.OnEnable"}},
        {"disable component",
         [](GameObject*, GameObject*, Probe* p) {
             p->SetEnabled(false);
             p->SetEnabled(false);
             p->SetEnabled(true);
         },
         {"child.OnDisable", "child.OnEnable"}},
        {"disabled component skips parent switch",
         [](GameObject* parent, GameObject*, Probe* p) {
             p->SetEnabled(false);
             parent->SetActive(false);
             parent->SetActive(true);
         },
         {"child.OnDisable", "parent.OnDisable", "parent.OnEnable"}},
        {"destroy parent",
         [](GameObject* parent, GameObject*, Probe*) { Destroy(parent); },
         {"parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so a switch made in one cannot reach the next.
        ResetProcess();
        SetUp();
        auto* parent = GameObject::Create("P");
        parent->AddComponent<Probe>("parent");
        auto* child = GameObject::Create("C", parent->transform());
        auto* p = child->AddComponent<Probe>("child");
        Step();
        events.clear();
        c.act(parent, child, p);
        std::erase_if(events, [](const std::string& e) { return e.ends_with(".Update"); });
        // Switches deliver their hooks at once, but Destroy needs a frame to take effect. That
        // frame also records updates, hence the second erase.
        if (!c.expected.empty() && c.expected.back().ends_with("OnDestroy")) Step();
        std::erase_if(events, [](const std::string& e) { return e.ends_with(".Update"); });
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenEnabledLater) {
    auto* p = GameObject::Create("A")->AddComponent<Probe>("a");
    // Awake and OnEnable already ran in AddComponent, so disabling adds OnDisable, while Start
    // waits for the next time it is enabled.
    p->SetEnabled(false);
    Step(2);
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    events.clear();
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(events, (Events{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, HandlesReadNullAfterDestruction) {
    auto* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>("a");
    Handle<GameObject> hg = go;
    Handle<Probe> hp = p;
    // A handle to the base type, made from the other handle, must read null as well once the probe
    // is gone.
    Handle<Component> base = hp;
    // Removes only the component, so the handle to its object stays set.
    Destroy(p);
    Step();
    EXPECT_FALSE(hp);
    EXPECT_FALSE(base);
    EXPECT_TRUE(hg);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    // Half a second is 30 frames at 60 per second: still there after 29, gone after one more.
    Destroy(go, 0.5f);
    Step(29);
    EXPECT_TRUE(hg);
    Step();
    EXPECT_FALSE(hg);
    EXPECT_EQ(hg.Get(), nullptr);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : MonoBehaviour {
        int spawned = 0;
        void Update() override {
            // The test uses the count before the increment and the name the count after it, so the
            // probes are n1, n2 and n3, one per frame.
            if (spawned++ < 3) gameObject()->AddComponent<Probe>("n" + std::to_string(spawned));
        }
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(events, (Events{"n1.Awake", "n1.OnEnable"}));
    events.clear();
    Step();
    // The spawner updates first (creation order), adding n2 before n1's Update.
    EXPECT_EQ(events, (Events{"n1.Start", "n2.Awake", "n2.OnEnable", "n1.Update"}));
}

TEST_F(LifecycleTest, FindAndHierarchyQueries) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a->transform());
    auto* c = GameObject::Create("C", b->transform());
    c->AddComponent<Probe>("deep");
    // This makes C inactive in the hierarchy too. The global searches and GetComponentInChildren
    // then skip it unless told to include inactive ones, while Transform::Find still follows the
    // path.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("A"), a);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform());
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 1u);
    // The search begins at the object itself, so C's own transform is the answer and not its
    // parent's.
    EXPECT_EQ(c->GetComponentInParent<Transform>(true), c->transform());
    b->SetActive(true);
    EXPECT_EQ(GameObject::Find("A/B/C"), c);
    EXPECT_EQ(FindObjectOfType<Probe>()->id, "deep");
}
