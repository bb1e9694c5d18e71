/*
 * Exercises the static pet model, whose values live in PlayerPrefs and whose changes are raised as
 * events. Stats are clamped on writing, experience passes through a shared accept flag, and
 * setting a type also unlocks its colour. Several tests assert defaults or absent keys, so each
 * has to start from an empty store. Key names are checked literally, because renaming one would
 * lose values already saved.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Types/ColorDataController.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace game {
namespace {

using engine::PlayerPrefs;

// The clamped value is both stored and raised: 150 becomes 100 and -3 becomes 0. Listeners
// therefore never see a number that differs from the saved one.
TEST(AxolotlStats, SetStatClampsBeforeStoringAndRaising) {
    std::vector<float> food, love;
    auto f =
        AxolotlStats::StatEvents()[static_cast<int>(eAxolotlStat::FOOD)].Subscribe([&](float v) { food.push_back(v); });
    auto l =
        AxolotlStats::StatEvents()[static_cast<int>(eAxolotlStat::LOVE)].Subscribe([&](float v) { love.push_back(v); });
    AxolotlStats::SetStat(eAxolotlStat::FOOD, 150.0f);
    AxolotlStats::SetStat(eAxolotlStat::LOVE, -3.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AXOLOTLSTAT_FOOD"), 100.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AXOLOTLSTAT_LOVE"), 0.0f);
    EXPECT_EQ(food, std::vector<float>{100.0f});
    EXPECT_EQ(love, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::CLEAN), 0.0f); // absent
}

TEST(AxolotlStats, FullStatsOnlyAfterTheTutorialAndIgnoringSleep) {
    for (auto s : {eAxolotlStat::LOVE, eAxolotlStat::FOOD, eAxolotlStat::CLEAN}) AxolotlStats::SetStat(s, 100.0f);
    EXPECT_FALSE(AxolotlStats::CheckFullStats());
    // The text is arbitrary here, and storing it is enough to turn the same three full stats from
    // false to true.
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "anything");
    EXPECT_TRUE(AxolotlStats::CheckFullStats());
    AxolotlStats::SetStat(eAxolotlStat::FOOD, 99.9f);
    EXPECT_FALSE(AxolotlStats::CheckFullStats());
}

// Reading the age or the experience has a side effect: it saves the default. Reading the type does
// not, so HasKey can still tell an unset type from a stored 0, which is a real type.
TEST(AxolotlEvolution, FirstReadsWriteTheirDefaults) {
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::EGG));
    EXPECT_TRUE(PlayerPrefs::HasKey("AXOLOTLAGE_"));
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 0.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("EXPERIENCE_"));
    EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("AXOLOTLTYPE_ID_"));
}

TEST(AxolotlEvolution, ExperienceIsAddedOnlyWhileAccepted) {
    std::vector<float> raised;
    auto sub = AxolotlEvolution::ExpChange().Subscribe([&](float v) { raised.push_back(v); });
    AxolotlEvolution::SetExp(2.0f);
    // The flag is static and outlives this call, so it is switched back before the next add. A
    // refused add neither changes the stored value nor raises an event, which is why raised holds
    // just 2 and 3.
    ExperienceBehaviour::canAdd = false;
    AxolotlEvolution::AddExp(1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("EXPERIENCE_"), 2.0f);
    ExperienceBehaviour::canAdd = true;
    AxolotlEvolution::AddExp(1.0f);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 3.0f);
    EXPECT_EQ(raised, (std::vector<float>{2.0f, 3.0f}));
}

// The order of calls matters. Before the type is owned, SetCurrentUnlocked stores its number; once
// it is owned, the same call stores -99, the mark for a colour that is not new.
TEST(AxolotlEvolution, OwnedTypesUseDeclaredNames) {
    const int pink = static_cast<int>(eAxolType::Pink_Simple);
    EXPECT_FALSE(AxolotlEvolution::IsAxolotlUnlocked(pink));
    AxolotlEvolution::SetCurrentUnlocked(pink);
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_AXOLOTL_UNLOCKED_"), pink);
    AxolotlEvolution::SetUnlockedAxolotl(pink);
    EXPECT_TRUE(PlayerPrefs::HasKey("AXOLOTL_UNLOCKED_Pink_Simple"));
    AxolotlEvolution::SetCurrentUnlocked(pink);
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_AXOLOTL_UNLOCKED_"), -99);
    EXPECT_FALSE(AxolotlEvolution::isCurrentColorNew());
    // A number outside the enumeration still makes a key, never an out-of-range read.
    EXPECT_EQ(AxolotlEvolution::UnlockKeyOf(77), "AXOLOTL_UNLOCKED_77");
}

TEST(AxolotlEvolution, SettingTheTypeUnlocksItsColour) {
    EXPECT_EQ(ColorDataController::UnlockedColors(), std::vector<eAxolType>{eAxolType::Blue_Draco});
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Pink_Simple));
    EXPECT_EQ(AxolotlEvolution::GetAxolotlIdentifier(), 19);
    EXPECT_TRUE(ColorDataController::IsColorUnlocked(19));
    EXPECT_TRUE(PlayerPrefs::HasKey("COLOR_UNLOCKED_ADULT_Pink_Simple"));
    // Already listed: nothing more is written.
    PlayerPrefs::DeleteKey("COLOR_UNLOCKED_ADULT_Pink_Simple");
    // The key was deleted to expose a second write. The colour is still in the list held in
    // memory, so setting the same type again leaves the key absent.
    AxolotlEvolution::SetAxolotlIdentifier(19);
    EXPECT_FALSE(PlayerPrefs::HasKey("COLOR_UNLOCKED_ADULT_Pink_Simple"));
}

} // namespace
} // namespace game
