/*
 * Checks that the first-run wipe clears PlayerPrefs except for the age, the privacy notice and the
 * two opt-outs, and how the first-tutorial key is read. Most tests fill the store, call
 * WipeStoreForFirstRun and compare what is left. One test uses a real SQLite file: a forked child
 * runs the wipe and is killed at a chosen commit, and the parent then reopens the file to see what
 * survived.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "game/Tutorial/TutorialManager.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using engine::PlayerPrefs;

// Sorting makes the result independent of the order in which the store lists its keys, so it can
// be compared with a literal list in alphabetical order.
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

    // Comparing the full list of keys also catches an unexpected survivor, which separate HasKey
    // checks would miss.
    EXPECT_EQ(SortedKeys(), (std::vector<std::string>{"CCPAOut", "GDPROut", "HasShownGDPR", "PlayerAge"}));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", -1), 15);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPROut", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CCPAOut", -1), 1);
}

TEST_F(FirstRunWipe, EmptyStoreGetsTheNeverAskedAgeAndNoNotice) {
    PlayerPrefs::SetInt("SERPENTPATH_COUNT", 3);
    TutorialManager::WipeStoreForFirstRun();
    // The age and the notice are written even when they were absent, as 999 and 0, while absent
    // opt-outs are not created.
    EXPECT_EQ(SortedKeys(), (std::vector<std::string>{"HasShownGDPR", "PlayerAge"}));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", -1), 999);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", -1), 0);
}

TEST_F(FirstRunWipe, AnOptOutOfZeroIsKeptAsSet) {
    PlayerPrefs::SetInt("CCPAOut", 0);
    TutorialManager::WipeStoreForFirstRun();
    // Presence is checked before the value, since a stored 0 is an answer and differs from no
    // answer at all. GDPROut was never set and so must not appear.
    ASSERT_TRUE(PlayerPrefs::HasKey("CCPAOut"));
    EXPECT_EQ(PlayerPrefs::GetInt("CCPAOut", -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPROut"));
}

// A kill at any commit of the wipe leaves the store before or after it, never in between: the
// age, the notice and the opt-outs survive every kill point.
TEST_F(FirstRunWipe, AKillDuringTheWipeNeverLosesThePrivacyChoices) {
    engine::test::ScratchDir dir;
    const auto file = dir / "prefs.sqlite3";
    for (int killAt = 1; killAt <= 5; ++killAt) {
        SCOPED_TRACE("killed after commit " + std::to_string(killAt));
        ASSERT_TRUE(PlayerPrefs::OpenSqlite(file));
        // Each round starts from the same content, whatever the kill in the round before left in
        // the file.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("PlayerAge", 15);
        PlayerPrefs::SetInt("HasShownGDPR", 1);
        PlayerPrefs::SetInt("GDPROut", 1);
        PlayerPrefs::SetInt("CCPAOut", 0);
        PlayerPrefs::SetInt("goodtears", 500);
        // An SQLite connection must not be carried across a fork, so the parent closes the file
        // here and the child opens its own.
        PlayerPrefs::Close();

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!PlayerPrefs::OpenSqlite(file)) _exit(2);
            int commits = 0;
            // SIGKILL cannot be caught, so nothing is flushed or cleaned up. With killAt 2, the
            // child gets past its first commit and dies at the second.
            PlayerPrefs::SetCommitObserver([&] {
                if (++commits == killAt) raise(SIGKILL);
            });
            TutorialManager::WipeStoreForFirstRun();
            // Unlike exit, _exit runs no exit handlers and flushes no stdio buffers copied from
            // the test process.
            _exit(0); // fewer commits than the kill point: the wipe simply ends
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Accepts a killed child or a normal end with status 0; a child that could not open the
        // file ends with 2 and fails here.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        ASSERT_TRUE(PlayerPrefs::OpenSqlite(file));
        // These four values are the same before and after the wipe, so the checks hold at each
        // kill point. The value of goodtears is not checked, because it depends on whether the
        // wipe took effect.
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", -1), 15);
        EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", -1), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("GDPROut", -1), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("CCPAOut", -1), 0);
        PlayerPrefs::Close();
    }
}

// Having the key is what counts, not its text or type: even an integer 0 under it ends the main
// tutorial.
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
