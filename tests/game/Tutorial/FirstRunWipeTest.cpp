#include "game/Tutorial/TutorialManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "support/HeadlessFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game {
namespace {

using engine::PlayerPrefs;

std::vector<std::string> SortedKeys() {
    auto keys = PlayerPrefs::Keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

class FirstRunWipe : public engine::test::HeadlessTest {};

TEST_F(FirstRunWipe, KeepsAgeNoticeAndOptOutsOnly) {
    PlayerPrefs::SetInt("PlayerAge", 15);
    PlayerPrefs::SetInt("HasShownGDPR", 1);
    PlayerPrefs::SetInt("GDPROut", 1);
    PlayerPrefs::SetInt("CCPAOut", 1);
    PlayerPrefs::SetInt("SAVED_LANGUAGE", 14);
    PlayerPrefs::SetInt("MUTED", 1);
    PlayerPrefs::SetString("CollectionN", "[]");
    PlayerPrefs::SetInt("goodtears", 500);

    TutorialManager::WipeStoreForFirstRun();

    EXPECT_EQ(SortedKeys(), (std::vector<std::string>{"CCPAOut", "GDPROut", "HasShownGDPR", "PlayerAge"}));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", -1), 15);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPROut", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CCPAOut", -1), 1);
}

TEST_F(FirstRunWipe, EmptyStoreGetsTheNeverAskedAgeAndNoNotice) {
    PlayerPrefs::SetInt("SERPENTPATH_COUNT", 3);
    TutorialManager::WipeStoreForFirstRun();
    EXPECT_EQ(SortedKeys(), (std::vector<std::string>{"HasShownGDPR", "PlayerAge"}));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", -1), 999);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", -1), 0);
}

TEST_F(FirstRunWipe, AnOptOutOfZeroIsKeptAsSet) {
    PlayerPrefs::SetInt("CCPAOut", 0);
    TutorialManager::WipeStoreForFirstRun();
    ASSERT_TRUE(PlayerPrefs::HasKey("CCPAOut"));
    EXPECT_EQ(PlayerPrefs::GetInt("CCPAOut", -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPROut"));
}

TEST_F(FirstRunWipe, AnyFirstTutorialValueCountsAsFinished) {
    EXPECT_TRUE(TutorialManager::OnMainTutorial());
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "");
    EXPECT_FALSE(TutorialManager::OnMainTutorial());
    EXPECT_TRUE(TutorialManager::IsFirstTutorialDone());
    PlayerPrefs::SetInt("FIRST_TUTORIAL_", 0);
    EXPECT_FALSE(TutorialManager::OnMainTutorial());
}

} // namespace
} // namespace game
