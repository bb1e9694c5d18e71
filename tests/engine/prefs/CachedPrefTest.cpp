// A cached read never outlives a change to the store, whatever made the change.
#include "engine/core/ProcessReset.h"
#include "engine/prefs/CachedPref.h"
#include "engine/prefs/PlayerPrefs.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One way to change the store, paired with what CachedHasKey("k") and CachedInt("k", -1) must
// return right after it; `change` receives the path of a SQLite file that already holds k = 9.
struct ChangeCase {
    const char* name;
    void (*change)(const std::filesystem::path& otherStore);
    bool has;
    int value;
};

// Every row starts from a memory store where k is 3: writing 2.5f must read as int 2, a removed
// key as the default -1, and switching to the file as 9.
const ChangeCase kChanges[] = {
    {"int written", [](const auto&) { PlayerPrefs::SetInt("k", 5); }, true, 5},
    {"same int written again", [](const auto&) { PlayerPrefs::SetInt("k", 3); }, true, 3},
    {"numeric text written", [](const auto&) { PlayerPrefs::SetString("k", "7"); }, true, 7},
    {"float written", [](const auto&) { PlayerPrefs::SetFloat("k", 2.5f); }, true, 2},
    {"another key written", [](const auto&) { PlayerPrefs::SetInt("other", 8); }, true, 3},
    {"key deleted", [](const auto&) { PlayerPrefs::DeleteKey("k"); }, false, -1},
    {"everything deleted", [](const auto&) { PlayerPrefs::DeleteAll(); }, false, -1},
    {"fresh memory store", [](const auto&) { PlayerPrefs::UseMemory(); }, false, -1},
    {"file store opened", [](const auto& file) { ASSERT_TRUE(PlayerPrefs::OpenSqlite(file)); }, true, 9},
    {"process reset", [](const auto&) { ResetProcess(); }, false, -1},
};

TEST(CachedPrefTest, ReadsAgainAfterEveryKindOfChange) {
    test::ScratchDir dir;
    const auto file = dir / "prefs.sqlite3";
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file));
    // The 9 on disk differs from the 3 put in memory below, so the value read shows which store
    // answered.
    PlayerPrefs::SetInt("k", 9);
    for (const auto& c : kChanges) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::UseMemory();
        PlayerPrefs::SetInt("k", 3);
        CachedHasKey has("k");
        CachedInt value("k", -1);
        // These reads fill both caches; without them the reads after the change would be first
        // reads and could not be stale.
        ASSERT_TRUE(has());
        ASSERT_EQ(value(), 3);
        c.change(file);
        EXPECT_EQ(has(), c.has);
        EXPECT_EQ(value(), c.value);
        // And again, now from the cache.
        EXPECT_EQ(has(), PlayerPrefs::HasKey("k"));
        EXPECT_EQ(value(), PlayerPrefs::GetInt("k", -1));
    }
    PlayerPrefs::Close();
}

TEST(CachedPrefTest, AKeyThatAppearsLaterIsSeen) {
    PlayerPrefs::UseMemory();
    CachedHasKey has("k");
    CachedInt value("k", 4);
    EXPECT_FALSE(has());
    EXPECT_EQ(value(), 4);
    // Both objects have already read the key as absent, so a remembered absence must be dropped as
    // well.
    PlayerPrefs::SetString("k", "DONE");
    EXPECT_TRUE(has());
    EXPECT_EQ(value(), 4); // not a number: the default, as PlayerPrefs reads it
}

} // namespace
} // namespace engine
