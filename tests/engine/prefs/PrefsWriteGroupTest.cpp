// A write group reaches the SQLite file whole or not at all, also when the process is killed.
#include "engine/prefs/PlayerPrefs.h"

#include "support/ScratchDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::PlayerPrefs;
using engine::PrefsWriteGroup;

class PrefsWriteGroupTest : public ::testing::Test {
protected:
    // Runs before `dir` is destroyed, so the static store no longer holds a file inside it.
    void TearDown() override { PlayerPrefs::Close(); }
    std::filesystem::path file() const { return dir / "prefs.sqlite3"; }

    // Writes a, b (in a group, nested when asked), then dies before or after the group ends.
    void KilledChild(bool killInsideGroup, bool nested) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // An ordinary exit makes WIFSIGNALED false in the parent, so a failed open cannot pass
            // as a kill.
            if (!PlayerPrefs::OpenSqlite(file())) _exit(2);
            PlayerPrefs::SetInt("before", 1);
            {
                PrefsWriteGroup group;
                PlayerPrefs::SetInt("a", 1);
                {
                    // The optional creates the inner group only when asked; it ends at this
                    // block's brace, while the outer group is still open.
                    std::optional<PrefsWriteGroup> inner;
                    if (nested) inner.emplace();
                    PlayerPrefs::SetString("b", "two");
                }
                // SIGKILL cannot be caught, so the group's destructor never runs and its end is
                // never reached.
                if (killInsideGroup) raise(SIGKILL);
            }
            // Here the outer group has ended, so a and b must already be committed.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    engine::test::ScratchDir dir;
};

TEST_F(PrefsWriteGroupTest, KilledInsideTheGroupKeepsNoneOfItsWrites) {
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested);
        // Gives the second round a new file, so its "before" must come from its own child.
        std::filesystem::remove_all(dir.path() / "prefs.sqlite3");
        KilledChild(true, nested);
        ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
        // Written outside the group, this value must survive, which also proves that the child
        // reached the store.
        EXPECT_EQ(PlayerPrefs::GetInt("before"), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
        PlayerPrefs::Close();
    }
}

TEST_F(PrefsWriteGroupTest, KilledAfterTheGroupKeepsAllOfIt) {
    KilledChild(false, true);
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("b"), "two");
}

TEST_F(PrefsWriteGroupTest, ReadsInsideTheGroupSeeItsWritesAndTheMemoryStoreIgnoresGroups) {
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    {
        PrefsWriteGroup group;
        PlayerPrefs::SetInt("a", 5);
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    }
    PlayerPrefs::UseMemory();
    {
        // With the memory store the group has nothing to commit, and the write must still remain
        // after it ends.
        PrefsWriteGroup group;
        PlayerPrefs::SetInt("m", 2);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("m"), 2);
}

} // namespace
