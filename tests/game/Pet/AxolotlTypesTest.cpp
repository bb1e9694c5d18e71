/*
 * Pins the tables and draws that link pet types, races and colours. Type numbers and enum names
 * both end up in saved keys or resource paths, so they are checked literally. Buying an egg group
 * opens a race, random draws pick among open races, and ownership keys decide which types still
 * count as locked. The colour list is read from PlayerPrefs once and then kept in memory, so the
 * tests set older keys before the first read.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

#include "game/Markets/EggsGroupDataManager.h"
#include "game/Types/ColorDataController.h"
#include "game/Types/eAxolType.h"
#include "game/Types/eColor.h"
#include "game/Types/eRaces.h"

#include "support/HeadlessFixture.h"

#include <algorithm>
#include <map>
#include <set>

using engine::PlayerPrefs;
using game::ColorDataController;
using game::eAxolType;
using game::EggsGroupDataManager;
using game::eRaces;

namespace {

class AxolotlTypesTest : public engine::test::HeadlessTest {};

// Writes the ownership key straight to the store, so the spelling has to match the key
// AxolotlEvolution uses: Pink_Simple gives AXOLOTL_UNLOCKED_Pink_Simple.
void Own(eAxolType type) { PlayerPrefs::SetInt("AXOLOTL_UNLOCKED_" + game::EnumName(type), 1); }

// Samples the numbering from the first value to the last. Types are saved as integers, so
// inserting one in the middle would change the meaning of stored values. 51 is one past the end
// and yields its digits instead of a name.
TEST_F(AxolotlTypesTest, EnumNamesAndNumbers) {
    struct Case {
        int value;
        const char* name;
    };
    for (const Case& c :
         {Case{0, "Blue_Draco"}, Case{2, "Blue_Simple"}, Case{19, "Pink_Simple"}, Case{35, "Yellow_Zappy"},
          Case{36, "Pink_Toon"}, Case{42, "Purple_Abismal"}, Case{47, "Red_Royal"}, Case{50, "Yellow_Moth"}}) {
        EXPECT_EQ(game::EnumName(static_cast<eAxolType>(c.value)), c.name) << c.value;
    }
    EXPECT_EQ(game::EnumName(static_cast<eAxolType>(51)), "51");
    EXPECT_EQ(game::EnumName(eRaces::Dessert), "Dessert");
    EXPECT_EQ(static_cast<int>(eRaces::Moth), 14);
    EXPECT_EQ(game::EnumName(game::eColor::Teal), "Teal");
    EXPECT_EQ(static_cast<int>(game::eColor::Yellow), 8);
}

// Every type belongs to exactly one race, and its name ends with that race's name.
TEST_F(AxolotlTypesTest, RaceTableCoversEveryTypeOnce) {
    std::map<int, int> seen;
    const auto& pairs = ColorDataController::racesPairs();
    for (int r = 0; r < game::eRacesCount; ++r) {
        const auto& types = pairs[static_cast<std::size_t>(r)];
        // Race 0 is Simple with nine types and the other fourteen have three each: 9 + 14 * 3 =
        // 51, the total checked below.
        EXPECT_EQ(types.size(), r == 0 ? 9u : 3u) << r;
        // The underscore belongs to the suffix, so the race has to match as a whole word at the
        // end of the type name.
        const std::string suffix = "_" + game::EnumName(static_cast<eRaces>(r));
        for (eAxolType t : types) {
            ++seen[static_cast<int>(t)];
            const std::string name = game::EnumName(t);
            EXPECT_TRUE(name.ends_with(suffix)) << name;
        }
    }
    EXPECT_EQ(seen.size(), 51u);
    for (auto [type, count] : seen) EXPECT_EQ(count, 1) << type;
}

// The order inside a race is part of the contract and is not always numeric: Zappy is 35, 7, 3.
// GetLockedAxolotls returns its types in this order.
TEST_F(AxolotlTypesTest, RaceTableOrder) {
    using V = std::vector<eAxolType>;
    auto v = [](std::initializer_list<int> l) {
        V out;
        for (int i : l) out.push_back(static_cast<eAxolType>(i));
        return out;
    };
    EXPECT_EQ(ColorDataController::TypesOfRace(eRaces::Draco), v({0, 8, 24}));
    EXPECT_EQ(ColorDataController::TypesOfRace(eRaces::Zappy), v({35, 7, 3}));
    EXPECT_EQ(ColorDataController::TypesOfRace(eRaces::Moth), v({50, 49, 48}));
    EXPECT_EQ(ColorDataController::TypesOfRace(eRaces::Simple), v({2, 6, 11, 15, 19, 23, 27, 31, 34}));
    // A stored race out of range reads as Simple.
    EXPECT_EQ(ColorDataController::TypesOfRace(static_cast<eRaces>(15)), v({2, 6, 11, 15, 19, 23, 27, 31, 34}));
}

TEST_F(AxolotlTypesTest, UnlockedColoursStartWithTypeZeroAndFollowUnlocks) {
    EXPECT_EQ(ColorDataController::UnlockedColors(), std::vector<eAxolType>{eAxolType::Blue_Draco});
    // Unlocking has three visible results: the type joins the list, its ADULT key is written, and
    // the adult query turns true.
    ColorDataController::UnlockColor(static_cast<int>(eAxolType::Pink_Simple));
    EXPECT_TRUE(ColorDataController::IsColorUnlocked(19));
    EXPECT_TRUE(PlayerPrefs::HasKey("COLOR_UNLOCKED_ADULT_Pink_Simple"));
    EXPECT_TRUE(ColorDataController::IsAdultColorUnlocked(19));

    // Already listed: nothing is written.
    PlayerPrefs::DeleteKey("COLOR_UNLOCKED_ADULT_Pink_Simple");
    ColorDataController::UnlockColor(19);
    EXPECT_FALSE(PlayerPrefs::HasKey("COLOR_UNLOCKED_ADULT_Pink_Simple"));
}

TEST_F(AxolotlTypesTest, UnlockedColoursAreReadOnceFromTheOlderKeys) {
    // The older key has no ADULT part. It has to be set before the first call to UnlockedColors,
    // because that call loads the list for the rest of the run.
    PlayerPrefs::SetInt("COLOR_UNLOCKED_Teal_Gem", 1);
    EXPECT_EQ(ColorDataController::UnlockedColors(),
              (std::vector<eAxolType>{eAxolType::Blue_Draco, eAxolType::Teal_Gem}));
    PlayerPrefs::SetInt("COLOR_UNLOCKED_Red_Gem", 1); // not read again during the run
    EXPECT_FALSE(ColorDataController::IsColorUnlocked(static_cast<int>(eAxolType::Red_Gem)));
}

// With types 0, 19 and 46 unlocked, a request for five returns all three, without filling up with
// repeats. Twenty seeds vary the draw order.
TEST_F(AxolotlTypesTest, UniqueRandomColoursNeverRepeatAndStopAtTheList) {
    ColorDataController::UnlockColor(19);
    ColorDataController::UnlockColor(46);
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        auto colours = ColorDataController::GetUniqueRandomColors(5);
        ASSERT_EQ(colours.size(), 3u);
        // The order of the draw is random, so sorting by type number makes the comparison depend
        // on the contents alone.
        std::sort(colours.begin(), colours.end());
        EXPECT_EQ(colours,
                  (std::vector<eAxolType>{eAxolType::Blue_Draco, eAxolType::Pink_Simple, eAxolType::Blue_Royal}));
    }
    EXPECT_EQ(ColorDataController::GetUniqueRandomColors(2).size(), 2u);
    EXPECT_TRUE(ColorDataController::GetUniqueRandomColors(0).empty());
}

TEST_F(AxolotlTypesTest, OnlySimpleUnlockedDrawsSimpleTypes) {
    engine::Random::InitState(7);
    const auto& simple = ColorDataController::TypesOfRace(eRaces::Simple);
    std::set<eAxolType> drawn;
    // With nine types, 500 draws leave next to no chance of missing one, and the fixed seed keeps
    // the outcome the same on every run.
    for (int i = 0; i < 500; ++i) {
        const eAxolType t = ColorDataController::GetRandomUnlockedOrderedId();
        ASSERT_NE(std::find(simple.begin(), simple.end(), t), simple.end()) << game::EnumName(t);
        drawn.insert(t);
    }
    EXPECT_EQ(drawn.size(), 9u);
}

// Races are drawn first, so a three-type race comes up as often as the nine-type one.
TEST_F(AxolotlTypesTest, EveryUnlockedRaceIsEquallyLikely) {
    // Simple is open without being bought, so buying Royal makes two open races and the expected
    // share is one half. Choosing directly among the twelve types would give 3 / 12, or 0.25.
    EggsGroupDataManager::UnlockEggGroup(static_cast<int>(eRaces::Royal));
    engine::Random::InitState(42);
    const auto& royal = ColorDataController::TypesOfRace(eRaces::Royal);
    int royals = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const eAxolType t = ColorDataController::GetRandomUnlockedOrderedId();
        if (std::find(royal.begin(), royal.end(), t) != royal.end()) ++royals;
    }
    // For 4000 even draws the standard deviation of the share is about 0.008, so a tolerance of
    // 0.05 leaves ample room and still rules out 0.25.
    EXPECT_NEAR(royals / static_cast<double>(draws), 0.5, 0.05);
}

TEST_F(AxolotlTypesTest, SameSeedSameDraws) {
    EggsGroupDataManager::UnlockEggGroup(static_cast<int>(eRaces::Draco));
    // Seeding happens inside the lambda, so both runs start from the same generator state.
    auto run = [] {
        engine::Random::InitState(2024);
        std::vector<eAxolType> out;
        for (int i = 0; i < 20; ++i) out.push_back(ColorDataController::GetRandomUnlockedOrderedId());
        return out;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    // Draco includes type 0, which a new egg can be.
    engine::Random::InitState(1);
    // Drawing one of two races and then one of three types gives type 0 a chance of about 1 in 6,
    // so the loop normally stops long before 300.
    bool sawZero = false;
    for (int i = 0; i < 300 && !sawZero; ++i)
        sawZero = ColorDataController::GetRandomUnlockedOrderedId() == eAxolType::Blue_Draco;
    EXPECT_TRUE(sawZero);
}

// Simple keeps seven of its nine types after Blue and Yellow are owned, and Zappy keeps two of
// three after Brown. The nine results are grouped by race and follow the order of the race table.
TEST_F(AxolotlTypesTest, LockedAxolotlsListUnownedTypesOfUnlockedRacesInOrder) {
    EggsGroupDataManager::UnlockEggGroup(static_cast<int>(eRaces::Zappy));
    Own(eAxolType::Blue_Simple);
    Own(eAxolType::Yellow_Simple);
    Own(eAxolType::Brown_Zappy);
    Own(eAxolType::Red_Royal); // owned but its race is not bought: irrelevant
    // The capture has to exist before the call below, whose log lines are checked afterwards.
    engine::LogCapture log;
    const auto locked = ColorDataController::GetLockedAxolotls();
    using T = eAxolType;
    EXPECT_EQ(locked,
              (std::vector<T>{T::Brown_Simple, T::Green_Simple, T::Orange_Simple, T::Pink_Simple, T::Purple_Simple,
                              T::Red_Simple, T::Teal_Simple, T::Yellow_Zappy, T::Blue_Zappy}));
    EXPECT_TRUE(log.Contains("Simple __  CHECK __ 0"));
    EXPECT_TRUE(log.Contains("Zappy __  CHECK __ 1"));
}

TEST_F(AxolotlTypesTest, LockedAxolotlsEmptyWhenAllOwned) {
    // No egg group has been bought, so Simple is the sole open race and owning its nine types
    // leaves nothing locked.
    for (eAxolType t : ColorDataController::TypesOfRace(eRaces::Simple)) Own(t);
    EXPECT_TRUE(ColorDataController::GetLockedAxolotls().empty());
}

TEST_F(AxolotlTypesTest, ResourcePathsUseDeclaredNames) {
    EXPECT_EQ(ColorDataController::EmojiPath(19), "Emojis/Sprites/Emoji_Pink_Simple");
    EXPECT_EQ(ColorDataController::EggPath(46), "Emojis/Eggs/Egg_Blue_Royal");
}

// A failed lookup is not remembered: the first call returns null, and the same call succeeds once
// the sprite is registered. A successful lookup is kept, even if the path later gets another
// sprite.
TEST_F(AxolotlTypesTest, EmojiSpritesAreCachedAndMissingOnesRetried) {
    EXPECT_EQ(ColorDataController::GetSprite(19), nullptr);
    auto first = engine::Sprite::Create("Emoji_Pink_Simple", 8, 8, nullptr);
    engine::Resources::Register("Emojis/Sprites/Emoji_Pink_Simple", first);
    EXPECT_EQ(ColorDataController::GetSprite(19), first);
    // Cached: a new registration is not seen.
    engine::Resources::Register("Emojis/Sprites/Emoji_Pink_Simple", engine::Sprite::Create("Other", 8, 8, nullptr));
    EXPECT_EQ(ColorDataController::GetSprite(19), first);
    // 51 and -1 lie just outside the valid numbers 0 to 50 and have to give null.
    EXPECT_EQ(ColorDataController::GetSprite(51), nullptr);
    EXPECT_EQ(ColorDataController::GetSprite(-1), nullptr);
    // Takes the path out of the registry so the registration does not outlast this test body.
    engine::Resources::Unregister("Emojis/Sprites/Emoji_Pink_Simple");

    auto egg = engine::Sprite::Create("Egg_Blue_Royal", 8, 8, nullptr);
    engine::Resources::Register("Emojis/Eggs/Egg_Blue_Royal", egg);
    EXPECT_EQ(ColorDataController::GetEggSprite(46), egg);
    // Type 45 has no registered egg, so null here shows that each type looks up its own path and
    // does not reuse the sprite found for 46.
    EXPECT_EQ(ColorDataController::GetEggSprite(45), nullptr);
    engine::Resources::Unregister("Emojis/Eggs/Egg_Blue_Royal");
}

} // namespace
