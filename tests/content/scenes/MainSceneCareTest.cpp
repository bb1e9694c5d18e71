// The care road on the composed main scene: full needs read full, every care button answers to
// the switchboard, and damaged stored values leave a pet the player can care for.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

#include "game/Camera/CameraDrag.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Needs/LoveTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Time/DateEvents.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/MainSceneFixture.h"

#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using game::AxolotlEvolution;
using game::eAxolotlAge;

// Plays the care side of the main scene from a prepared save. Each test stores its state first and
// then goes through the splash, so the scene starts from those values, and checks needs, buttons
// and the pet's body afterwards. The fixture can also collect log warnings through a sink, which
// the stored-value cases use to count how often a damaged value is reported.
class MainSceneCareTest : public engine::test::MainSceneFixture {
protected:
    // The sink's lambda holds `this`, so it has to go before the fixture is destroyed, or a later
    // warning would write into a dead object. Tests that never capture leave sink_ at -1 and skip
    // the removal.
    void TearDown() override {
        if (sink_ >= 0) engine::Log::RemoveSink(sink_);
        MainSceneFixture::TearDown();
    }

    void CaptureWarnings() {
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
        });
    }

    // Counts messages, not occurrences: a warning naming the word twice still adds one. The match
    // is a case-sensitive substring.
    int WarningsAbout(const std::string& word) const {
        int n = 0;
        for (const auto& w : warnings) n += w.find(word) != std::string::npos;
        return n;
    }

    // A care button the player can press: shown and interactable.
    static bool Live(const std::string& button) {
        engine::GameObject* hud = engine::GameObject::Find("HUD");
        engine::Transform* t = hud ? hud->transform()->Find("MainUI/LowerButtons/" + button) : nullptr;
        // A missing button records a failure as well as returning false, so a test that expects a
        // resting button cannot pass on a wrong path.
        EXPECT_NE(t, nullptr) << button;
        if (!t) return false;
        return t->gameObject()->activeInHierarchy() && t->gameObject()->GetComponent<engine::Button>()->interactable();
    }

    // Owned copies, as the sink receives a string_view that need not outlive the call.
    std::vector<std::string> warnings;

private:
    int sink_ = -1;
};

// A full love need stays at 100 between the love curve's refreshes, so petting a full pet is
// refused and the party's "all full" test can hold.
TEST_F(MainSceneCareTest, FullLoveReadsFullBetweenRefreshes) {
    const engine::DateTime now{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
    // The clock and the petting stamp share one `now`, so no time lies between them when the scene
    // starts.
    ClocksAt(now);
    FinishedFirstTutorial();
    // Petted just now: the love need starts full.
    game::DateEvents::UpdateDatePair(game::LoveTimer::timerString, now);
    game::AxolotlStats::SetStat(game::eAxolotlStat::LOVE, 100.f);
    ThroughTheSplash();
    ASSERT_TRUE(game::LoveTimer::instance);
    // 120 steps of a sixth of a second make 20 seconds. The assert stops at the first dip and
    // prints its time: i = 5 gives 1 s.
    for (int i = 0; i < 20 * 6; ++i) {
        StepSeconds(1.0 / 6);
        ASSERT_FLOAT_EQ(game::AxolotlStats::GetStat(game::eAxolotlStat::LOVE), 100.f)
            << "after " << (i + 1) / 6.0 << " s";
    }
}

TEST_F(MainSceneCareTest, EveryCareButtonRestsDuringTheFirstTutorial) {
    ThroughTheSplash();
    auto* cm = game::CanvasManager::instance.Get();
    ASSERT_NE(cm, nullptr);
    // The switchboard must hold the very objects found at the HUD paths; otherwise Live would look
    // at other buttons than the ones it controls.
    EXPECT_EQ(cm->care.sleepButton->gameObject(), engine::GameObject::Find("HUD/MainUI/LowerButtons/SleepButton"));
    EXPECT_EQ(cm->care.showerButton->gameObject(), engine::GameObject::Find("HUD/MainUI/LowerButtons/ShowerButton"));
    for (const char* b : {"LoveButton", "FoodButton", "ShowerButton", "SleepButton"}) EXPECT_FALSE(Live(b)) << b;
}

TEST_F(MainSceneCareTest, EggStageLeavesTheSleepButtonInert) {
    FinishedFirstTutorial();
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::EGG));
    AxolotlEvolution::SetExp(0.f);
    PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 1);
    ThroughTheSplash();
    for (const char* b : {"LoveButton", "FoodButton", "ShowerButton", "SleepButton"}) EXPECT_FALSE(Live(b)) << b;
}

TEST_F(MainSceneCareTest, FeedingEndStopsTheCameraFollow) {
    FinishedFirstTutorial();
    ThroughTheSplash();
    // Follow is switched on by hand and no Step runs before the check, so FeedButton itself has to
    // clear the target within the call.
    game::CameraDrag::instance->EnableFollow();
    game::CanvasManager::instance->FeedButton();
    EXPECT_FALSE(game::CameraDrag::instance->followTarget);
}

// One damaged save. The name becomes the test's suffix, where googletest accepts no minus sign,
// hence "AgeMinusOne".
struct StoredCase {
    const char* name;
    int age;
    int type;
    const char* warning; // what the log names, once
};

class MainSceneStoredValuesTest : public MainSceneCareTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(MainSceneStoredValuesTest, OutOfRangeValueFallsBackAndIsLoggedOnce) {
    const StoredCase& c = GetParam();
    FinishedFirstTutorial();
    // Written straight to the store under the raw keys, so the damaged number lands there whatever
    // the setters would do with it.
    PlayerPrefs::SetInt(AxolotlEvolution::dataName, c.age);
    PlayerPrefs::SetInt(AxolotlEvolution::currentAxolotlDataName, c.type);
    PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 1);
    // Capture starts before the splash, so warnings raised while the scene loads are counted. The
    // extra second afterwards gives a repeated warning time to show up and break the count of one.
    CaptureWarnings();
    ThroughTheSplash();
    StepSeconds(1);

    const int age = AxolotlEvolution::GetAge();
    const int type = AxolotlEvolution::GetAxolotlIdentifier();
    EXPECT_GE(age, static_cast<int>(eAxolotlAge::EGG));
    EXPECT_LE(age, static_cast<int>(eAxolotlAge::ADULT));
    EXPECT_TRUE(game::IsValidAxolType(type));
    EXPECT_EQ(WarningsAbout(c.warning), 1);
    // A body of the pet's age shows.
    auto* growth = game::ExperienceBehaviour::instance.Get();
    ASSERT_NE(growth, nullptr);
    // Bodies are indexed by age. The cast turns a negative age into a huge number, so this one
    // assert guards both ends before the indexing below.
    ASSERT_LT(static_cast<std::size_t>(age), growth->stage.bodies.size());
    EXPECT_TRUE(growth->stage.bodies[static_cast<std::size_t>(age)]->activeInHierarchy());
}

// Each row damages one value and keeps the other fixed: ages 7 and -1 go with type 3, types 99 and
// -5 with age 2. The last field names the damaged one.
INSTANTIATE_TEST_SUITE_P(Damaged, MainSceneStoredValuesTest,
                         ::testing::Values(StoredCase{"AgeSeven", 7, 3, "age"}, StoredCase{"AgeMinusOne", -1, 3, "age"},
                                           StoredCase{"Type99", 2, 99, "type"},
                                           StoredCase{"TypeMinus5", 2, -5, "type"}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
