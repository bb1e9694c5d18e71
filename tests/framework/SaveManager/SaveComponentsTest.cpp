/*
 * Runs the save system's two scene components inside the headless engine loop: one starts the
 * store and then removes its own object, the other writes a demo player and answers a keypad key.
 * Preferences live in memory and the save timer follows a clock moved by hand, so a debounced
 * write reaches the document after an advance of that clock and then a Step. The last test needs
 * no loop and checks how definition records convert, compare and hash.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

#include "framework/SaveManager/Demo/TestSaveManager.h"
#include "framework/SaveManager/SaveManagerInitializator.h"
#include "framework/SaveManager/VariableDisk.h"
#include "framework/SaveManager/VariableRev.h"

#include "SaveTestSupport.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

using fw::SaveManager;
using namespace savetest;

namespace {

class SaveComponentsTest : public engine::test::HeadlessTest {
protected:
    // The preference, asset and timer steps mirror SaveTest::SetUp, which this fixture cannot
    // inherit because it derives from HeadlessTest.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::PlayerPrefs::UseMemory();
        engine::Resources::SetAssetsRoot(kFixtures + "/assets");
        fw::SaveController::SetSaveTimer(std::make_unique<ManualSaveTimer>(clock));
    }
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(SaveComponentsTest, InitializatorStartsTheStoreAndRemovesItsObject) {
    auto* go = engine::GameObject::Create("SaveManager");
    go->AddComponent<fw::SaveManagerInitializator>();
    EXPECT_TRUE(SaveManager::Initialized());
    EXPECT_EQ(engine::PlayerPrefs::GetString("CollectionN"), "[]");
    // The handle turns false once the object is gone, so the check does not touch the raw pointer
    // after the step that removes the object.
    engine::Handle<engine::GameObject> handle(go);
    Step(1);
    EXPECT_FALSE(handle);
}

TEST_F(SaveComponentsTest, DemoWritesTheDemoPlayerAtStart) {
    const engine::DateTime now(2026, 6, 1, 9, 30, 0);
    // A fixed clock with a zero local offset makes the date written at start comparable to now
    // exactly.
    engine::DateTime::SetClockSource([now] { return now.Ticks(); });
    engine::DateTime::SetLocalOffsetSource([] { return engine::TimeSpan(); });
    engine::LogCapture log;
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<fw::TestSaveManager>();
    Step(1);
    EXPECT_EQ(fw::TestSaveManager::Name.Value(), "John");
    EXPECT_EQ(fw::TestSaveManager::Date.Value(), now);
    EXPECT_EQ(log.Count("Remaking File"), 1);
    EXPECT_TRUE(log.Contains("0001-01-01 00:00:00.0000000")); // the date before the write

    // The loop carries the debounced write to the main thread.
    clock->Advance(3000);
    // Advancing the clock queues the write but does not run it, so the name is still absent until
    // the next Step.
    EXPECT_EQ(engine::PlayerPrefs::GetString("CollectionN").find("John"), std::string::npos);
    Step(1);
    EXPECT_NE(engine::PlayerPrefs::GetString("CollectionN").find("John"), std::string::npos);

    // Keypad 0 writes 0 to the chosen variable, only with debug keys.
    demo->test = Id(kInt);
    auto& chosen = *SaveManager::GetPersistentVariableBase(Id(kInt));
    engine::Input::InjectKeyDown(engine::KeyCode::Keypad0);
    engine::Input::InjectKeyUp(engine::KeyCode::Keypad0);
    Step(2);
    EXPECT_FALSE(chosen.saved());
    engine::Application::SetDebugKeys(true);
    engine::Input::InjectKeyDown(engine::KeyCode::Keypad0);
    engine::Input::InjectKeyUp(engine::KeyCode::Keypad0);
    Step(2);
    // The definition's default for this variable is 3, so reading 0 proves that the key press
    // wrote it.
    EXPECT_EQ(chosen.Value(), "0");

    engine::Destroy(demo->gameObject());
    Step(1);
    // The count stays at 1 although Name changes, so the destroyed component no longer logs.
    fw::TestSaveManager::Name.SetValue("Ana");
    EXPECT_EQ(log.Count("Remaking File"), 1);
}

TEST_F(SaveComponentsTest, DefinitionRecordsCompareByValue) {
    auto& v = *SaveManager::GetPersistentVariableBase(Id(kDays));
    fw::VariableRev a = v.GetVariableRev();
    fw::VariableRev b = v.GetVariableRev();
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.variableName, "Days");
    EXPECT_EQ(a.defValueString, "0");
    auto disk = static_cast<fw::VariableDisk>(a);
    EXPECT_EQ(disk.idVariable, kDays);
    auto back = static_cast<fw::VariableRev>(disk);
    EXPECT_TRUE(back == a);
    EXPECT_EQ(static_cast<fw::VariableDisk>(back), disk);
    EXPECT_EQ(static_cast<fw::VariableDisk>(back).GetHashCode(), disk.GetHashCode());
    // Equality sees the description and the hash does not, which still keeps the rule that equal
    // records have equal hashes.
    b.description = "changed";
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode()); // the hash ignores the description
}

} // namespace
