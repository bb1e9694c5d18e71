#include "engine/scene/MonoBehaviour.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {
std::vector<std::string> events;

struct Probe : MonoBehaviour {
    std::string tagName;
    explicit Probe(std::string t = "p") : tagName(std::move(t)) {}
    void Awake() override { events.push_back(tagName + ".Awake"); }
    void OnEnable() override { events.push_back(tagName + ".OnEnable"); }
    void Start() override { events.push_back(tagName + ".Start"); }
    void Update() override { events.push_back(tagName + ".Update"); }
    void OnDisable() override { events.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { events.push_back(tagName + ".OnDestroy"); }
};
} // namespace

class LifecycleTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        events.clear();
    }
};

TEST_F(LifecycleTest, SmokeOrder) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Probe>("a");
    Step();
    Destroy(go);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                                "a.OnDisable", "a.OnDestroy"}));
}
