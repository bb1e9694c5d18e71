/*
 * Checks a table of named dates that is kept in memory and mirrored to PlayerPrefs as text. The
 * store holds a numbered index, SavedTime_Key_0 onwards, whose entries are names, and each name is
 * itself the key of its date. Some tests save with UpdateDatePair and read the raw keys back;
 * others write raw keys first and then call GetDate. That order matters, because GetDate loads the
 * table on first use and answers from memory afterwards.
 */
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Time/DateEvents.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;

// A tick is 100 nanoseconds, so the seven decimals of the stored text hold it exactly: 1'234'567
// extra ticks are saved as .1234567.
DateTime At(int h, int m, int s, std::int64_t extraTicks = 0) {
    return DateTime(2026, 3, 5, h, m, s, engine::DateTimeKind::Local).AddTicks(extraTicks);
}

TEST(DateEvents, AbsentNameReadsAsNever) {
    EXPECT_EQ(DateEvents::GetDate("NeverWritten"), DateTime(2010, 1, 1));
    EXPECT_TRUE(DateEvents::DataLoaded());
}

TEST(DateEvents, IndexKeepsFirstInsertionOrderAndLatestDate) {
    DateEvents::UpdateDatePair("A", At(1, 0, 0));
    DateEvents::UpdateDatePair("B", At(2, 0, 0));
    // Saving A again replaces its date but not its place, so A stays at entry 0 and no entry 2
    // appears.
    DateEvents::UpdateDatePair("A", At(17, 4, 9, 1'234'567));
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_0"), "A");
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_1"), "B");
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedTime_Key_2"));
    EXPECT_EQ(PlayerPrefs::GetString("A"), "2026-03-05 17:04:09.1234567");
    EXPECT_EQ(PlayerPrefs::GetString("B"), "2026-03-05 02:00:00.0000000");
}

TEST(DateEvents, DatesSurviveARestartToTheTick) {
    // One tick short of midnight: rounding the fraction on save or load would move the time into
    // the next day.
    const DateTime t = At(23, 59, 59, 9'999'999);
    DateEvents::UpdateDatePair("LoveTimerStart", t);
    // A new process on the same store: only the memory goes.
    PlayerPrefs::SetString("keep", "x");
    const auto keys = PlayerPrefs::Keys();
    std::vector<std::pair<std::string, std::string>> saved;
    for (const auto& k : keys) saved.emplace_back(k, PlayerPrefs::GetString(k));
    // The pairs are copied out before the reset and put back after it, so the date can only come
    // from the stored text.
    engine::ResetProcess();
    for (const auto& [k, v] : saved) PlayerPrefs::SetString(k, v);

    EXPECT_FALSE(DateEvents::DataLoaded());
    EXPECT_EQ(DateEvents::GetDate("LoveTimerStart").Ticks(), t.Ticks());
}

TEST(DateEvents, GapEndsTheIndexAndNextSaveRewritesFromZero) {
    PlayerPrefs::SetString("SavedTime_Key_0", "First");
    PlayerPrefs::SetString("First", "2026-01-02 03:04:05.0000000");
    // no entry 1
    PlayerPrefs::SetString("SavedTime_Key_2", "Third");
    PlayerPrefs::SetString("Third", "2026-01-02 03:04:05.0000000");

    EXPECT_EQ(DateEvents::GetDate("First"), DateTime(2026, 1, 2, 3, 4, 5));
    // Third has a valid date of its own, but the load stops at the missing entry 1 and never
    // reaches entry 2.
    EXPECT_EQ(DateEvents::GetDate("Third"), DateTime(2010, 1, 1));

    DateEvents::UpdateDatePair("New", At(1, 2, 3));
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_0"), "First");
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_1"), "New");
}

TEST(DateEvents, LoadSkipsMissingAndUnreadableDatesAndDuplicates) {
    PlayerPrefs::SetString("SavedTime_Key_0", "Missing"); // its own key is absent
    PlayerPrefs::SetString("SavedTime_Key_1", "Garbled");
    PlayerPrefs::SetString("Garbled", "not a date");
    PlayerPrefs::SetString("SavedTime_Key_2", "Good");
    PlayerPrefs::SetString("Good", "2026-01-02 03:04:05.0000000");
    PlayerPrefs::SetString("SavedTime_Key_3", "Good"); // the first occurrence wins

    EXPECT_EQ(DateEvents::GetDate("Missing"), DateTime(2010, 1, 1));
    EXPECT_EQ(DateEvents::GetDate("Garbled"), DateTime(2010, 1, 1));
    EXPECT_EQ(DateEvents::GetDate("Good"), DateTime(2026, 1, 2, 3, 4, 5));

    // Missing and Garbled were not taken into memory, so this save rewrites the index without them
    // and Good moves from entry 2 to entry 0.
    DateEvents::UpdateDatePair("Good", At(0, 0, 1));
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_0"), "Good");
    EXPECT_EQ(PlayerPrefs::GetString("Good"), "2026-03-05 00:00:01.0000000");
}

TEST(DateEvents, WipedStoreIsWrittenBackFromMemory) {
    DateEvents::UpdateDatePair("A", At(1, 0, 0));
    PlayerPrefs::DeleteAll();
    // Saving B writes the whole table, which is what brings A back after the wipe.
    DateEvents::UpdateDatePair("B", At(2, 0, 0));
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_0"), "A");
    EXPECT_EQ(PlayerPrefs::GetString("A"), "2026-03-05 01:00:00.0000000");
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_1"), "B");
}

} // namespace
} // namespace game
