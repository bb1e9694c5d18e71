/*
 * Checks how the type of a new pet is drawn and what the draw leaves in PlayerPrefs. The normal
 * draw picks a race and then a type, saves it and marks it owned; drawing an owned type sets a
 * flag that makes the next draw take an unowned one. During the first tutorial one type is kept
 * for the whole run, and a stored forced race overrides the next StartNewEgg. Draws depend on both
 * the random seed and the saved keys, so tests that compare draws have to control both.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/ColorDataController.h"
#include "game/Types/EggTypeDraw.h"
#include "game/Types/eRaces.h"

#include "support/HeadlessFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

using engine::PlayerPrefs;

bool IsOfRace(int type, eRaces race) {
    const auto& types = ColorDataController::TypesOfRace(race);
    return std::find(types.begin(), types.end(), static_cast<eAxolType>(type)) != types.end();
}

void Own(eAxolType type) { AxolotlEvolution::SetUnlockedAxolotl(static_cast<int>(type)); }

class EggTypeDrawTest : public engine::test::HeadlessTest {
protected:
    // Without this key the draw follows the tutorial rule and returns the same type over and over,
    // so tests of the normal draw call it first.
    void FinishFirstTutorial() { PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE"); }
};

TEST_F(EggTypeDrawTest, OnlySimpleOpenDrawsSimpleTypesAndStoresThem) {
    FinishFirstTutorial();
    engine::Random::InitState(42);
    for (int i = 0; i < 60; ++i) {
        const int type = EggTypeDraw::SetRamdomAxolotlIdentifier();
        EXPECT_TRUE(IsOfRace(type, eRaces::Simple)) << type;
        EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), type);
        EXPECT_TRUE(AxolotlEvolution::IsAxolotlUnlocked(type));
    }
}

TEST_F(EggTypeDrawTest, SameSeedSameDraws) {
    FinishFirstTutorial();
    auto run = [] {
        engine::Random::InitState(9);
        std::vector<int> draws;
        for (int i = 0; i < 12; ++i) draws.push_back(EggTypeDraw::SetRamdomAxolotlIdentifier());
        return draws;
    };
    const auto first = run();
    // The first run left ownership and possibly the repeat flag behind, and both steer later
    // draws. Clearing the store removes the tutorial key too, so it has to be set again before the
    // second run.
    PlayerPrefs::DeleteAll();
    FinishFirstTutorial();
    EXPECT_EQ(run(), first);
}

TEST_F(EggTypeDrawTest, ARepeatIsFollowedByAnUnownedType) {
    FinishFirstTutorial();
    // Every Simple type owned but three.
    const auto& simple = ColorDataController::TypesOfRace(eRaces::Simple);
    std::set<int> owned;
    // Starting at 3 leaves the first three Simple types, 2, 6 and 11, unowned and marks the other
    // six as owned.
    for (std::size_t i = 3; i < simple.size(); ++i) {
        Own(simple[i]);
        owned.insert(static_cast<int>(simple[i]));
    }
    engine::Random::InitState(3);
    int followed = 0;
    // The loop is bounded: a repeat makes the next draw an unowned type, so each missing type
    // takes two draws at most, six in all.
    while (owned.size() < simple.size()) {
        // Read before the draw, because a draw that uses the flag also deletes it.
        const bool repeatPending = PlayerPrefs::HasKey(EggTypeDraw::lockedRepeatedKey);
        const int type = EggTypeDraw::SetRamdomAxolotlIdentifier();
        const bool wasOwned = owned.count(type) > 0;
        if (repeatPending) {
            EXPECT_FALSE(wasOwned) << type;
            EXPECT_FALSE(PlayerPrefs::HasKey(EggTypeDraw::lockedRepeatedKey));
            ++followed;
        } else {
            // A plain draw sets the flag exactly when it hits a type that was already owned.
            EXPECT_EQ(PlayerPrefs::HasKey(EggTypeDraw::lockedRepeatedKey), wasOwned) << type;
        }
        EXPECT_EQ(AxolotlEvolution::GetCurrentColorUnlocked(), wasOwned ? AxolotlEvolution::notNewMarker : type);
        owned.insert(type);
    }
    // Makes sure the chosen seed produced at least one repeat; otherwise the branch above would
    // never have been tested.
    EXPECT_GE(followed, 1);
}

TEST_F(EggTypeDrawTest, RepeatWithNothingLeftFallsBackToTheNormalDraw) {
    FinishFirstTutorial();
    for (auto t : ColorDataController::TypesOfRace(eRaces::Simple)) Own(t);
    // Sets the flag by hand while all nine Simple types are owned, so the list of locked types is
    // empty when the draw turns to it.
    PlayerPrefs::SetInt(EggTypeDraw::lockedRepeatedKey, 1);
    engine::Random::InitState(5);
    const int type = EggTypeDraw::SetRamdomAxolotlIdentifier();
    EXPECT_TRUE(IsOfRace(type, eRaces::Simple));
    // The flag was consumed by the locked-list attempt; the fallback draw does not set it again.
    EXPECT_FALSE(PlayerPrefs::HasKey(EggTypeDraw::lockedRepeatedKey));
    // The next draw repeats again and sets it.
    EggTypeDraw::SetRamdomAxolotlIdentifier();
    EXPECT_TRUE(PlayerPrefs::HasKey(EggTypeDraw::lockedRepeatedKey));
}

TEST_F(EggTypeDrawTest, RaceFirstMakesASmallRaceAsLikelyAsSimple) {
    FinishFirstTutorial();
    EggsGroupDataManager::UnlockEggGroup(static_cast<int>(eRaces::Royal));
    engine::Random::InitState(2024);
    int royal = 0;
    constexpr int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        // Every draw marks its type as owned, so repeats soon appear. Left in place, the flag
        // would send the next draw to the unowned types and distort the share of each race.
        PlayerPrefs::DeleteKey(EggTypeDraw::lockedRepeatedKey); // plain draws only
        const int type = EggTypeDraw::SetRamdomAxolotlIdentifier();
        ASSERT_TRUE(IsOfRace(type, eRaces::Simple) || IsOfRace(type, eRaces::Royal)) << type;
        if (IsOfRace(type, eRaces::Royal)) ++royal;
    }
    // 3 of 12 types, but half the races: a type-first draw would give about a quarter.
    EXPECT_GT(royal, draws * 45 / 100);
    // The accepted range lies between 900 and 1100 of 2000 draws, around an expected 1000; a
    // type-first draw would land near 500.
    EXPECT_LT(royal, draws * 55 / 100);
}

TEST_F(EggTypeDrawTest, TutorialKeepsTheTypeOfThisRunAndNeverDrawsZero) {
    EggsGroupDataManager::UnlockEggGroup(static_cast<int>(eRaces::Draco)); // holds type 0
    engine::Random::InitState(11);
    for (int run = 0; run < 50; ++run) {
        // 0 stands for no type chosen yet, so writing it imitates a fresh run. It is also why the
        // tutorial must not draw type 0: that result could not be told from an unset one.
        AxolotlEvolution::randomColor() = 0;
        const int type = EggTypeDraw::SetRamdomAxolotlIdentifier();
        ASSERT_NE(type, 0);
        EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), type);
        EXPECT_EQ(EggTypeDraw::SetRamdomAxolotlIdentifier(), type); // kept for the run
    }
    // Fifty rounds over the eleven remaining types are bound to repeat, yet a repeat in the
    // tutorial must not set the flag.
    EXPECT_FALSE(PlayerPrefs::HasKey(EggTypeDraw::lockedRepeatedKey));
}

TEST_F(EggTypeDrawTest, ForcedRaceIsUsedOnceEvenWhenNotBought) {
    FinishFirstTutorial();
    PlayerPrefs::SetInt(EggTypeDraw::forcedNewRaceKey, static_cast<int>(eRaces::Moth));
    // Gives the old pet an age, experience and a hat that differ from a fresh start, so the checks
    // below prove that StartNewEgg resets them.
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::ADULT));
    AxolotlEvolution::SetExp(55.0f);
    HatsDataManager::SetCurrentHat(0, 3);

    const int type = EggTypeDraw::StartNewEgg();

    EXPECT_TRUE(IsOfRace(type, eRaces::Moth));
    EXPECT_FALSE(PlayerPrefs::HasKey(EggTypeDraw::forcedNewRaceKey));
    EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), type);
    EXPECT_TRUE(AxolotlEvolution::IsAxolotlUnlocked(type));
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::EGG));
    EXPECT_EQ(AxolotlEvolution::GetExp(), 0.0f);
    EXPECT_NE(HatsDataManager::GetCurrentHat(0), 3);

    // The next egg draws from the open races again.
    EXPECT_TRUE(IsOfRace(EggTypeDraw::StartNewEgg(), eRaces::Simple));
}

TEST_F(EggTypeDrawTest, AStoredRaceOutOfRangeIsLoggedAndDrawnInstead) {
    FinishFirstTutorial();
    // Covers one below the range, the first number past the last race, and a value far outside.
    for (int bad : {-1, eRacesCount, 1000}) {
        PlayerPrefs::SetInt(EggTypeDraw::forcedNewRaceKey, bad);
        // A new capture for each value keeps a message logged for one from satisfying the check
        // for the next.
        engine::LogCapture logs;
        const int type = EggTypeDraw::StartNewEgg();
        EXPECT_TRUE(IsOfRace(type, eRaces::Simple)) << bad;
        EXPECT_FALSE(PlayerPrefs::HasKey(EggTypeDraw::forcedNewRaceKey));
        EXPECT_TRUE(logs.Contains("ForcedNewRace")) << bad;
    }
}

} // namespace
} // namespace game
