/*
 * Puts the egg group, food and hat catalogues through shared cases by means of a table that gives
 * their functions common names. The cases compare the stored key, the unlocked check and the list
 * of locked ids that the counts and draws use. That list is built once per process, so a key
 * written directly changes the unlocked check at once but the list only after a restart. Further
 * cases cover the races that follow from the egg groups, the stored menu and hat slots, and the
 * loading of sprites.
 */
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/HatsDataManager.h"

#include "support/HeadlessFixture.h"

#include <functional>
#include <set>

using namespace game;
using engine::PlayerPrefs;

namespace {

class MarketCataloguesTest : public engine::test::HeadlessTest {};

// The three catalogues side by side, so every case runs on each.
struct Catalogue {
    const char* name;
    int total;
    std::string prefix;
    // An id that counts as unlocked on a fresh install, without a stored key, and so is missing
    // from the locked list.
    int alwaysOpen; // -1: none
    // What random() returns once nothing is locked. For eggs it is 0, the id of the group that is
    // open from the start; for foods and hats it is -1, which is no id.
    int none;
    std::function<bool(int)> isUnlocked;
    std::function<void(int)> unlock;
    std::function<const std::vector<int>&()> locked;
    std::function<int()> count;
    std::function<int()> random;
};

std::vector<Catalogue> Catalogues() {
    return {
        {"eggs", 15, "EggGroup_", 0, 0, EggsGroupDataManager::isEggUnlocked, EggsGroupDataManager::UnlockEggGroup,
         EggsGroupDataManager::LockedEggGroups, EggsGroupDataManager::LockedGroupCount,
         EggsGroupDataManager::GetRandomLockedGroup},
        {"foods", 36, "AxolFood_", 0, -1, FoodDataManager::isFoodUnlocked, FoodDataManager::UnlockFood,
         FoodDataManager::LockedFoods, FoodDataManager::LockedFoodCount, FoodDataManager::GetRandomLockedFood},
        {"hats", 45, "AxolHat_", -1, -1, HatsDataManager::isHatUnlocked, HatsDataManager::UnlockHat,
         HatsDataManager::LockedHats, HatsDataManager::LockedHatCount, HatsDataManager::GetRandomLockedHat},
    };
}

TEST_F(MarketCataloguesTest, FreshInstall) {
    for (const auto& c : Catalogues()) {
        SCOPED_TRACE(c.name);
        // An always open id takes one off the locked count: 15 - 1 = 14 egg groups, but all 45
        // hats.
        const int open = c.alwaysOpen >= 0 ? 1 : 0;
        EXPECT_EQ(c.count(), c.total - open);
        const auto& locked = c.locked();
        EXPECT_TRUE(std::is_sorted(locked.begin(), locked.end()));
        if (c.alwaysOpen >= 0) {
            EXPECT_TRUE(c.isUnlocked(c.alwaysOpen));
            // Id 0 is open from the start here, so the sorted list begins at 1.
            EXPECT_EQ(locked.front(), 1);
        } else {
            EXPECT_EQ(locked.front(), 0);
        }
        EXPECT_EQ(locked.back(), c.total - 1);
    }
    EXPECT_EQ(EggsGroupDataManager::LockedGroupCount(), 14);
    EXPECT_EQ(FoodDataManager::LockedFoodCount(), 35);
    EXPECT_EQ(HatsDataManager::LockedHatCount(), 45);
}

TEST_F(MarketCataloguesTest, DrawsOnlyLockedIdsUntilNoneIsLeft) {
    // A fixed seed makes the order of the draws the same in each run.
    engine::Random::InitState(99);
    for (const auto& c : Catalogues()) {
        SCOPED_TRACE(c.name);
        std::set<int> unlocked;
        while (c.count() > 0) {
            const int id = c.random();
            ASSERT_FALSE(c.isUnlocked(id)) << id;
            // Besides checking for repeats, this bounds the loop: if an unlock failed to shrink
            // the list, an id would come up again and end the test.
            ASSERT_TRUE(unlocked.insert(id).second);
            c.unlock(id);
            EXPECT_TRUE(PlayerPrefs::HasKey(c.prefix + std::to_string(id)));
        }
        // Asked twice, because a draw from an empty list must be harmless to repeat.
        EXPECT_EQ(c.random(), c.none);
        EXPECT_EQ(c.random(), c.none);
    }
}

TEST_F(MarketCataloguesTest, KeysWrittenElsewhereReachTheListOnlyAtTheNextStart) {
    for (const auto& c : Catalogues()) {
        SCOPED_TRACE(c.name);
        // Asking for the count first makes sure the list exists before the key is written. Built
        // afterwards, it would already lack id 5 and the counts would not show the difference.
        const int before = c.count();
        PlayerPrefs::SetInt(c.prefix + "5", 1);
        EXPECT_TRUE(c.isUnlocked(5));
        EXPECT_EQ(c.count(), before);
    }
    // The next start: the lists are rebuilt from the (persisted) keys.
    engine::ResetProcess();
    // The keys are written before anything asks for a count, so the new lists leave out id 5: 15 -
    // 1 - 1 = 13 egg groups, 45 - 1 = 44 hats and 36 - 1 - 1 = 34 foods.
    for (const auto& c : Catalogues()) PlayerPrefs::SetInt(c.prefix + "5", 1);
    EXPECT_EQ(EggsGroupDataManager::LockedGroupCount(), 13);
    EXPECT_EQ(HatsDataManager::LockedHatCount(), 44);
    EXPECT_EQ(FoodDataManager::LockedFoodCount(), 34);
}

TEST_F(MarketCataloguesTest, UnlockingAnAlwaysOpenOrStrayId) {
    // Group 0 was never in the locked list, so its key is stored but the count stays at 14.
    EggsGroupDataManager::UnlockEggGroup(0);
    EXPECT_TRUE(PlayerPrefs::HasKey("EggGroup_0"));
    EXPECT_EQ(EggsGroupDataManager::LockedGroupCount(), 14);

    for (const auto& c : Catalogues()) {
        SCOPED_TRACE(c.name);
        // Ids run from 0 to total - 1, so the total itself is the first stray id; neither it nor
        // -1 may leave a key behind.
        c.unlock(c.total);
        c.unlock(-1);
        EXPECT_FALSE(PlayerPrefs::HasKey(c.prefix + std::to_string(c.total)));
        EXPECT_FALSE(PlayerPrefs::HasKey(c.prefix + "-1"));
    }
}

TEST_F(MarketCataloguesTest, UnlockedRacesFollowTheEggGroups) {
    EXPECT_EQ(EggsGroupDataManager::GetUnlockedRaces(), std::vector<eRaces>{eRaces::Simple});
    EXPECT_EQ(EggsGroupDataManager::GetRandomUnlockedRace(), eRaces::Simple);
    // Group 13 is unlocked before group 3, yet Dessert comes before Royal below: the result
    // follows the group ids, not the order of unlocking. It also includes the key written
    // directly, so it can't come from the locked list.
    EggsGroupDataManager::UnlockEggGroup(13);
    PlayerPrefs::SetInt("EggGroup_3", 1); // a code command writes the key directly
    EXPECT_EQ(EggsGroupDataManager::GetUnlockedRaces(),
              (std::vector<eRaces>{eRaces::Simple, eRaces::Dessert, eRaces::Royal}));
    EXPECT_EQ(EggsGroupDataManager::SpritePath(3), "EggGroups/EggGroup_Dessert");
}

TEST_F(MarketCataloguesTest, SlotsAndHats) {
    EXPECT_EQ(FoodDataManager::GetSlotFood(0), -1);
    // Food 0 is a real food, so a slot holding it must read differently from an empty one, which
    // gives -1.
    FoodDataManager::SetSlotFood(0, 0);
    FoodDataManager::SetSlotFood(2, 17);
    EXPECT_EQ(FoodDataManager::GetSlotFood(0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SlotFood_2"), 17);
    FoodDataManager::SetSlotFood(2, -1);
    EXPECT_EQ(FoodDataManager::GetSlotFood(2), -1);

    EXPECT_EQ(HatsDataManager::GetCurrentHat(0), -99);
    HatsDataManager::SetCurrentHat(0, 12);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentHat_0"), 12);
    // Taking the hat off keeps the key and stores the value for no hat, so a present key does not
    // mean that a hat is worn.
    HatsDataManager::RemoveCurrentHat(0);
    EXPECT_EQ(HatsDataManager::GetCurrentHat(0), -99);
    EXPECT_TRUE(PlayerPrefs::HasKey("CurrentHat_0"));
    EXPECT_EQ(FoodDataManager::SpritePath(4), "Food/Food_4");
    EXPECT_EQ(HatsDataManager::SpritePath(44), "Hats/Hat_44");
}

TEST_F(MarketCataloguesTest, SpritesLoadFromTheirPathsOnce) {
    struct Case {
        std::string path;
        std::function<std::shared_ptr<engine::Sprite>(int)> get;
        // An id inside the range, while total is the first one past it, for which no sprite may
        // come back.
        int id;
        int total;
    };
    const Case cases[] = {
        {"EggGroups/EggGroup_Dessert", EggsGroupDataManager::GetSprite, 3, 15},
        {"Food/Food_7", FoodDataManager::GetSprite, 7, 36},
        {"Hats/Hat_44", HatsDataManager::GetSprite, 44, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.get(c.id), nullptr); // missing: tried again next time
        auto sprite = engine::Sprite::Create(c.path, 4, 4, nullptr);
        engine::Resources::Register(c.path, sprite);
        EXPECT_EQ(c.get(c.id), sprite);
        // With the resource gone, the next call can only succeed from the sprite the manager has
        // kept.
        engine::Resources::Unregister(c.path);
        EXPECT_EQ(c.get(c.id), sprite); // kept
        EXPECT_EQ(c.get(c.total), nullptr);
        EXPECT_EQ(c.get(-1), nullptr);
    }
}

} // namespace
