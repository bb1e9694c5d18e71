/*
 * Checks how worn patterns and gills are remembered as unlocked, and which pattern the collection
 * offers next. Wearing an item writes its unlock key if there is none, and GetCollectionPattern
 * looks for the first pattern without a key among those the Skinner lists.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Skins/AxolotlSkinPrefs.h"
#include "game/Skins/Skinner.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class SkinPrefsTest : public engine::test::HeadlessTest {};

TEST_F(SkinPrefsTest, WearingUnlocksOnceAndCollectionAddsTheFirstLockedPattern) {
    AxolotlSkinPrefs::SetPatternID(2);
    EXPECT_EQ(AxolotlSkinPrefs::GetPatternID(), 2);
    EXPECT_TRUE(AxolotlSkinPrefs::isPatternUnlocked(2));
    // Plants a value that does not count as unlocked. If wearing the pattern again rewrote the
    // key, the check below would see it unlocked.
    engine::PlayerPrefs::SetInt("PATTERN_UNLOCKED_2", 5);
    AxolotlSkinPrefs::SetPatternID(2); // present: not rewritten
    EXPECT_FALSE(AxolotlSkinPrefs::isPatternUnlocked(2));
    AxolotlSkinPrefs::SetGillsID(1);
    EXPECT_EQ(AxolotlSkinPrefs::GetGillsID(), 1);
    EXPECT_TRUE(AxolotlSkinPrefs::isGillUnlocked(1));

    auto* skinner = engine::GameObject::Create("Skinner")->AddComponent<Skinner>();
    // Three entries make the valid pattern ids 0, 1 and 2.
    skinner->adultPattern.resize(3);
    AxolotlSkinPrefs::SetPatternID(0);
    auto list = AxolotlSkinPrefs::GetCollectionPattern();
    ASSERT_TRUE(list);
    // Pattern 0 has just been worn and 2 still has its key, so 1 is the first one missing. The
    // planted 5 under key 2 shows that the key's presence counts here, not its value.
    EXPECT_EQ(*list, std::vector<int>{1});
    AxolotlSkinPrefs::SetPatternID(1);
    EXPECT_FALSE(AxolotlSkinPrefs::GetCollectionPattern()); // 0, 1 and 2 all present
}

} // namespace
} // namespace game
