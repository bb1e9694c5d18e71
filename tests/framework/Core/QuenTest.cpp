/*
 * Checks the life cycle of the framework's root objects: which Quen gets registered, when leaving
 * the app saves, how the registry initialises tool managers and how a Singleton comes into being.
 * Components are added to a headless scene, the loop is driven by Step or the Notify calls, and
 * the outcome is read from static accessors, init counters and the saved document. The save case
 * relies on the fixture having initialised SaveManager first.
 */
#include "engine/core/Loop.h"
#include "engine/scene/FindObjects.h"

#include "framework/Core/Quen.h"
#include "framework/Core/QuenManager.h"
#include "framework/Core/Singleton.h"
#include "framework/SaveManager/SaveTestSupport.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

class CountingManager : public fw::QuenToolManager {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

class OtherManager : public fw::QuenToolManager {};

class Keyboard : public fw::Singleton<Keyboard> {};

class QuenTest : public engine::test::HeadlessTest {
protected:
    // The asset root and the manual timer are set before Initialize, so the save manager finds
    // both in place when it starts.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Resources::SetAssetsRoot(savetest::kFixtures + "/assets");
        fw::SaveController::SetSaveTimer(std::make_unique<savetest::ManualSaveTimer>(clock));
        fw::SaveManager::Initialize();
    }
    void TearDown() override {
        engine::Resources::SetAssetsRoot("");
        HeadlessTest::TearDown();
    }
    static std::string Document() { return engine::PlayerPrefs::GetString(fw::SaveManager::kSaveKey); }
    // Alters one persistent variable, which marks the save dirty but leaves the stored document as
    // it was until something serialises it.
    static void Change(int value) {
        fw::SaveManager::GetPersistentVariableBase(savetest::Id(savetest::kInt))->SetValue(value);
    }

    std::shared_ptr<savetest::ManualClock> clock = std::make_shared<savetest::ManualClock>();
};

TEST_F(QuenTest, FirstRootObjectIsRegisteredAndKept) {
    auto* cheats = engine::GameObject::Create("Cheats")->AddComponent<CountingManager>();
    auto* first = engine::GameObject::Create("Quen")->AddComponent<fw::Quen>();
    // Assigning after AddComponent is early enough, because Init is not called until the Step
    // further down.
    first->cheatsManager = cheats;
    auto* second = engine::GameObject::Create("Quen")->AddComponent<fw::Quen>();
    second->cheatsManager = cheats;
    EXPECT_EQ(fw::Quen::Instance(), first);
    EXPECT_TRUE(fw::Quen::Initialized());
    EXPECT_TRUE(first->initialized);
    EXPECT_FALSE(second->initialized);
    EXPECT_EQ(first->gameObject()->scene()->name(), "DontDestroyOnLoad");
    // The second Quen is not destroyed; it stays in its own scene, unregistered.
    EXPECT_EQ(second->gameObject()->scene()->name(), "Test");
    Step();
    EXPECT_EQ(cheats->inits, 1) << "only the registered root object starts the cheats manager";
    EXPECT_EQ(fw::Quen::CheatsManager(), cheats);
}

TEST_F(QuenTest, NoRootObjectMeansNoManagers) {
    EXPECT_EQ(fw::Quen::Instance(), nullptr);
    EXPECT_EQ(fw::Quen::PopUp(), nullptr);
    EXPECT_EQ(fw::Quen::TimeManager(), nullptr);
    EXPECT_FALSE(fw::Quen::Initialized());
}

TEST_F(QuenTest, LeavingTheAppWritesTheDocumentOnlyWhenDirty) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool dirty;
        bool writes;
    };
    const Case cases[] = {
        {"pause", [] { engine::Loop::NotifyPause(true); }, true, true},
        {"pause clean", [] { engine::Loop::NotifyPause(true); }, false, false},
        {"resume", [] { engine::Loop::NotifyPause(false); }, true, false},
        {"focus lost", [] { engine::Loop::NotifyFocus(false); }, true, true},
        {"focus regained", [] { engine::Loop::NotifyFocus(true); }, true, false},
        {"quit", [] { engine::Loop::RequestQuit(); }, true, true},
    };
    engine::GameObject::Create("Quen")->AddComponent<fw::Quen>();
    engine::GameObject::Create("Stray")->AddComponent<fw::Quen>();
    Step();
    int value = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Serialising first clears the dirty flag that the resume and focus regained rows leave
        // set, and gives a baseline that already holds the earlier changes.
        fw::SaveManager::Serialize();
        const std::string before = Document();
        // The value grows with each dirty row, so a written document has to differ from the one
        // before it; repeating a value could hide a write.
        if (c.dirty) Change(++value);
        c.leave();
        Step();
        EXPECT_EQ(Document() != before, c.writes);
        // After a resume with a pending change, nothing is written and the flag must stay set, so
        // the change is still saved later.
        EXPECT_EQ(fw::SaveController::dirty(), c.dirty && !c.writes);
    }
}

TEST_F(QuenTest, RegistryInitialisesEveryToolManagerInOrder) {
    auto* a = engine::GameObject::Create("A")->AddComponent<CountingManager>();
    engine::GameObject::Create("B")->AddComponent<OtherManager>();
    auto* inactive = engine::GameObject::Create("C")->AddComponent<CountingManager>();
    // Switched off before the registry exists, so the registry neither lists nor initialises it;
    // the two managers counted below are those on A and B.
    inactive->gameObject()->SetActive(false);
    auto* registry = engine::GameObject::Create("Registry")->AddComponent<fw::QuenManager>();
    // No Step has run yet: adding the registry component is enough to initialise the managers.
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(inactive->inits, 0);
    EXPECT_EQ(registry->managers().size(), 2u);
    EXPECT_EQ(registry->GetManager<CountingManager>(), a);
    EXPECT_NE(registry->GetManager<OtherManager>(), nullptr);
    EXPECT_EQ(fw::QuenManager::instance(), registry);
    EXPECT_EQ(registry->gameObject()->scene()->name(), "DontDestroyOnLoad");
    // No duplicate guard: a second registry initialises again.
    engine::GameObject::Create("Registry2")->AddComponent<fw::QuenManager>();
    EXPECT_EQ(a->inits, 2);
}

TEST_F(QuenTest, SingletonMadeOnDemandAndCopiesDestroyThemselves) {
    Keyboard* k = Keyboard::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->gameObject()->name, "Controller");
    EXPECT_EQ(Keyboard::Instance(), k);
    // A Handle instead of a raw pointer, because it can be tested after the object has been
    // destroyed.
    engine::Handle<engine::GameObject> copy = engine::GameObject::Create("Copy");
    copy->AddComponent<Keyboard>();
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Keyboard::Instance(), k);
}

} // namespace
