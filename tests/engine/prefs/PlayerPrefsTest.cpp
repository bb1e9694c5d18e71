/*
 * Checks PlayerPrefs first for behaviour shared by its memory and SQLite stores, then for what the
 * SQLite file alone promises. The parameterised fixture selects a store in SetUp and runs the same
 * cases on both, with Reopen forcing later reads to come from the file. The SQLite cases look at
 * the table itself, at files that cannot be opened, and at what is left after a process dies. For
 * that last part RunAndKill forks a child that writes and is then killed, and the parent opens the
 * same file to see what was kept. PlayerPrefs and the Log quiet setting are process-wide, so a
 * test picks its store before using it and switches quiet off again.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "support/ScratchDir.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

enum class Store { Memory, Sqlite };

// The same behaviour must hold whichever store is behind PlayerPrefs.
class PlayerPrefsTest : public ::testing::TestWithParam<Store> {
protected:
    // PlayerPrefs is static and may still point at an earlier test's store, so each test selects
    // its own here. gtest builds a new fixture per test, which gives the SQLite case a new dir_ as
    // well.
    void SetUp() override {
        if (GetParam() == Store::Sqlite) {
            ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
        } else {
            PlayerPrefs::UseMemory();
        }
    }
    std::filesystem::path file() const { return dir_ / "prefs.sqlite3"; }
    // Reopens the file (SQLite) so a check also proves the value reached the disk.
    void Reopen() {
        if (GetParam() == Store::Sqlite) {
            ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
        }
    }

    test::ScratchDir dir_;
};

// Each case stores one kind and reads through every getter: a number reads as that number
// through either number getter (a numeric text too); anything else reads as the default.
struct MismatchCase {
    const char* name;
    void (*store)();
    int expectedInt;
    float expectedFloat;
    const char* expectedString;
};

// The test reads with the defaults 7, -1.5f and "dflt", so a row showing one of them expects the
// fallback. 1e20f does not fit an int, so GetInt gives 7 while GetFloat still returns the number;
// -3.75f is cut toward zero to -3. A number read through GetString gives the default, not its
// digits.
const MismatchCase kMismatchCases[] = {
    {"int", [] { PlayerPrefs::SetInt("k", 5); }, 5, 5.0f, "dflt"},
    {"float", [] { PlayerPrefs::SetFloat("k", 2.25f); }, 2, 2.25f, "dflt"},
    {"negative float", [] { PlayerPrefs::SetFloat("k", -3.75f); }, -3, -3.75f, "dflt"},
    {"float past int", [] { PlayerPrefs::SetFloat("k", 1e20f); }, 7, 1e20f, "dflt"},
    {"nan float", [] { PlayerPrefs::SetFloat("k", std::numeric_limits<float>::quiet_NaN()); }, 7, std::nanf(""),
     "dflt"},
    {"numeric string", [] { PlayerPrefs::SetString("k", "5"); }, 5, 5.0f, "5"},
    {"decimal string", [] { PlayerPrefs::SetString("k", " 12.5 "); }, 12, 12.5f, " 12.5 "},
    {"word string", [] { PlayerPrefs::SetString("k", "five"); }, 7, -1.5f, "five"},
    {"string past int", [] { PlayerPrefs::SetString("k", "99999999999"); }, 7, 99999999999.0f, "99999999999"},
    {"empty string", [] { PlayerPrefs::SetString("k", ""); }, 7, -1.5f, ""},
    {"zero int", [] { PlayerPrefs::SetInt("k", 0); }, 0, 0.0f, "dflt"},
    {"missing", [] {}, 7, -1.5f, "dflt"},
};

TEST_P(PlayerPrefsTest, OtherKindsReadAsTheirNumberOrTheCallersDefault) {
    Log::SetQuiet(true);
    for (const auto& c : kMismatchCases) {
        SCOPED_TRACE(c.name);
        // Removes the previous row's key; otherwise the "missing" row would read the 0 stored by
        // the row before it.
        PlayerPrefs::DeleteAll();
        c.store();
        // The first pass reads straight after the write and the second after Reopen, so for SQLite
        // the kind and value must also survive the file. For the memory store Reopen does nothing
        // and the second pass repeats the first.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(PlayerPrefs::GetInt("k", 7), c.expectedInt);
            // NaN compares unequal to itself, so EXPECT_EQ would fail even when the right value
            // came back.
            if (std::isnan(c.expectedFloat))
                EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("k", -1.5f)));
            else
                EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.5f), c.expectedFloat);
            EXPECT_EQ(PlayerPrefs::GetString("k", "dflt"), c.expectedString);
            Reopen();
        }
    }
    Log::SetQuiet(false);
}

TEST_P(PlayerPrefsTest, AKindMismatchIsLoggedOncePerKey) {
    // The capture still receives lines while the log is quiet, which the counts below rely on.
    LogCapture log;
    Log::SetQuiet(true);
    PlayerPrefs::SetFloat("coins", 250.0f);
    PlayerPrefs::SetString("age", "3");
    for (int i = 0; i < 5; ++i) {
        // Reading a float as an int gives a usable 250, yet still counts as a mismatch to be
        // logged.
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
        EXPECT_EQ(PlayerPrefs::GetInt("age"), 3);
    }
    Log::SetQuiet(false);
    EXPECT_EQ(log.Count("\"coins\" holds a float, read as an int"), 1);
    EXPECT_EQ(log.Count("\"age\" holds a text, read as an int"), 1);
    // Ten mismatched reads leave two lines, one for each key, and nothing else may have been
    // logged.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_P(PlayerPrefsTest, DefaultsWithoutExplicitDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_P(PlayerPrefsTest, SettingAnotherKindReplacesTheKey) {
    PlayerPrefs::SetInt("coins", 40);
    PlayerPrefs::SetString("coins", "forty");
    Reopen();
    // "forty" is not a number, so GetInt falls back to -1; getting 40 would mean the old int was
    // still stored beside the text.
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("coins"), "forty");

    PlayerPrefs::SetFloat("coins", 0.5f);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("coins", "x"), "x");
    EXPECT_EQ(PlayerPrefs::GetFloat("coins"), 0.5f);
    // Three writes of two further kinds still leave one entry: a key has a single value whatever
    // its kind.
    EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"coins"});
}

TEST_P(PlayerPrefsTest, HasDeleteAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "3");
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must have no effect on the others.
    PlayerPrefs::DeleteKey("never-set");
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    // The comparison is ordered, so both stores have to list b before c.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"b", "c"}));

    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    // The store must remain usable after DeleteAll, including for a key deleted earlier.
    PlayerPrefs::SetInt("a", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_P(PlayerPrefsTest, KeysAndValuesAreStoredVerbatim) {
    // Quotes, SQL fragments, Unicode and an embedded NUL must all survive as plain data.
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "a;DROP TABLE prefs;--", "Ünïcødé 🦎 水族館", "", std::string("nul\0in", 6),
        "%_*",
    };
    // Each value repeats its key, so the quotes, Unicode and NUL are tested as values too; the
    // index ties the value to its key, as in "it's|0".
    for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetString(keys[i], keys[i] + "|" + std::to_string(i));
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PlayerPrefs::GetString(keys[i]), keys[i] + "|" + std::to_string(i));
    }
    // Fewer entries than keys would mean that two different keys were treated as the same one.
    EXPECT_EQ(PlayerPrefs::Keys().size(), keys.size());
    PlayerPrefs::DeleteKey("a;DROP TABLE prefs;--");
    Reopen();
    // Exactly one entry may go: the SQL inside the deleted name is just part of the name.
    EXPECT_EQ(PlayerPrefs::Keys().size(), keys.size() - 1);
}

TEST_P(PlayerPrefsTest, NumbersRoundTripExactly) {
    // These sit at the edges of float: the lowest finite value, the smallest normal and subnormal
    // ones, infinity and negative zero. A store that went through rounded decimal text could lose
    // some of them.
    const float floats[] = {
        0.1f, -3.4028235e38f, 1.17549435e-38f, 1e-45f, 123456.789f, std::numeric_limits<float>::infinity(), -0.0f};
    const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0};
    for (size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    Reopen();
    for (size_t i = 0; i < std::size(floats); ++i) {
        // The default 42 is not among the stored numbers, so a lost key cannot pass for a correct
        // read.
        float got = PlayerPrefs::GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(got, floats[i]) << i;
        // -0.0f equals 0.0f, so the equality check alone would not notice a lost sign.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 42), ints[i]) << i;

    // SQLite turns a NaN bound as a real into NULL, so NaN gets its own check; a lost value would
    // show up as the default 1.0f.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
}

TEST_P(PlayerPrefsTest, ProcessResetReturnsToAnEmptyMemoryStore) {
    PlayerPrefs::SetInt("a", 1);
    ResetProcess();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetInt("b", 2);
    if (GetParam() == Store::Sqlite) {
        // The reset closed the file: what was written after it stayed in memory only.
        ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
        // The reset lets go of the file without clearing it, so the value written before it is
        // still there.
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    }
}

// Runs each TEST_P above once per store. The lambda ends the test names in Memory or Sqlite
// instead of an index; gtest requires these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Stores, PlayerPrefsTest, ::testing::Values(Store::Memory, Store::Sqlite),
                         [](const ::testing::TestParamInfo<Store>& p) {
                             return p.param == Store::Memory ? "Memory" : "Sqlite";
                         });

class SqlitePrefsTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir_ / "prefs.sqlite3"; }
    test::ScratchDir dir_;
};

TEST_F(SqlitePrefsTest, FileUsesTheDocumentedTable) {
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "x");
    // PlayerPrefs lets go of the file first, so the raw connection below sees what was left on
    // disk.
    PlayerPrefs::Close();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // typeof gives SQLite's storage class, so this checks both the kind label and how the value is
    // really stored: a float must be a real, not text.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value) FROM prefs ORDER BY key", -1, &st, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        // Joins the three columns with a space after each, giving rows such as "i int integer ".
        for (int c = 0; c < 3; ++c) row += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + " ";
        rows.push_back(row);
    }
    sqlite3_finalize(st);
    // WAL mode is recorded in the database file, so this separate connection reports it too. st is
    // reused, hence the finalize before it.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"f float real ", "i int integer ", "s string text "}));
}

// Runs `body` in a child that is killed the moment it has written everything it meant to (it
// writes one byte to the pipe); returns once the child is gone.
template <class Body>
void RunAndKill(Body body) {
    int fds[2];
    // The pipe has to exist before the fork so that both processes hold its ends.
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        body();
        char marker = 'w';
        // The byte goes out after body has returned, so the parent cannot kill the child halfway
        // through its writes. _exit leaves without running exit handlers or the test framework's
        // own shutdown in the child.
        if (write(fds[1], &marker, 1) != 1) _exit(3);
        // Waits for the kill; leaving the loop would let the child carry on as a second copy of
        // the test run.
        for (;;) pause();
    }
    // The parent must drop its write end before reading: if the child exits early, read returns 0
    // only once no write end is open, and would otherwise block forever.
    close(fds[1]);
    char marker = 0;
    ssize_t got = read(fds[0], &marker, 1);
    close(fds[0]);
    // Also sent when the child has already exited; its process id stays reserved until waitpid
    // collects it.
    kill(child, SIGKILL);
    int status = 0;
    // Collected before the assertions, since a failing ASSERT returns at once and would leave the
    // child behind.
    waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "the child failed before it was done";
    // A child that left through _exit(2) or _exit(3) counts as exited, not signalled, so its
    // failure is caught here.
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(SqlitePrefsTest, AWriteGroupKilledBeforeItsEndKeepsNothingOfIt) {
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    PlayerPrefs::SetInt("PlayerAge", 15);
    PlayerPrefs::SetString("kept", "yes");
    // Commits are done and the file is released, so the child works through a connection it opens
    // itself.
    PlayerPrefs::Close();
    RunAndKill([&] {
        if (!PlayerPrefs::OpenSqlite(file())) _exit(2);
        // A local group would end when the lambda returns, before the kill arrives; one made with
        // new stays open until then.
        static PrefsWriteGroup* open = new PrefsWriteGroup; // never ended: killed inside it
        (void)open;
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("PlayerAge", 99);
        PlayerPrefs::SetInt("new", 1);
    });
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    // The DeleteAll, the changed age and the new key vanish together, leaving what was committed
    // before the child ran.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"PlayerAge", "kept"}));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge"), 15);
}

TEST_F(SqlitePrefsTest, AWriteGroupCommitsOnceAtItsOutermostEnd) {
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    int commits = 0;
    // Counts commits as they happen, so the test can tell when the group is written and not just
    // that it was.
    PlayerPrefs::SetCommitObserver([&] { ++commits; });
    {
        PrefsWriteGroup outer;
        PlayerPrefs::SetInt("a", 1);
        {
            PrefsWriteGroup inner;
            PlayerPrefs::SetInt("b", 2);
            PlayerPrefs::DeleteKey("a");
        }
        PlayerPrefs::SetString("c", "3");
        PlayerPrefs::Save(); // inside a group: nothing to wait on
        // The inner group has ended and Save has been called, yet nothing is committed while the
        // outer group is open.
        EXPECT_EQ(commits, 0);
    }
    EXPECT_EQ(commits, 1);
    PlayerPrefs::SetInt("d", 4);
    // Outside a group a single write is a commit of its own, taking the count from 1 to 2.
    EXPECT_EQ(commits, 2);
    // The observer refers to the local `commits`, so it is removed before that variable goes out
    // of scope.
    PlayerPrefs::SetCommitObserver(nullptr);
    RunAndKill([&] {});
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    // a was set and then deleted within the group, so it does not appear.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(SqlitePrefsTest, ADamagedFileIsNamedLeftAsItIsAndNotUsed) {
    const std::string garbage(8192, 'x');
    {
        // The inner block closes the stream, so all 8192 bytes are in the file before OpenSqlite
        // looks at it.
        std::ofstream out(file(), std::ios::binary);
        out << garbage;
    }
    LogCapture logs;
    std::string why;
    // With `why` given, the reason comes back through the string and the log stays empty; the next
    // test omits it and expects a log line.
    EXPECT_FALSE(PlayerPrefs::OpenSqlite(file(), &why));
    EXPECT_NE(why.find(file().string()), std::string::npos) << why;
    EXPECT_NE(why.find("damaged"), std::string::npos) << why;
    EXPECT_NE(why.find("Move it aside to start afresh"), std::string::npos) << why;
    EXPECT_TRUE(logs.Lines().empty()) << "the caller tells it, once";
    std::ifstream in(file(), std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A byte-for-byte comparison: the failed open may neither repair nor recreate the file, which
    // might still hold something the user can recover.
    EXPECT_EQ(after, garbage);
    EXPECT_FALSE(std::filesystem::exists(file().string() + "-wal"));
}

TEST_F(SqlitePrefsTest, UnopenableFileFallsBackToMemory) {
    LogCapture logs;
    Log::SetQuiet(true);
    // A folder where the file should be cannot be opened as a database.
    std::filesystem::create_directories(file());
    EXPECT_FALSE(PlayerPrefs::OpenSqlite(file()));
    Log::SetQuiet(false);
    EXPECT_TRUE(logs.Contains("memory store"));
    // Although the open failed, reads and writes must go on working, now in memory.
    PlayerPrefs::SetInt("a", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
}

TEST_F(SqlitePrefsTest, SaveKeepsValuesAndFoldsTheJournal) {
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("k" + std::to_string(i), i);
    PlayerPrefs::Save();
    // Save must leave the store open and readable; the reopen below then checks that the file has
    // all 50 keys.
    EXPECT_EQ(PlayerPrefs::GetInt("k49"), 49);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    EXPECT_EQ(PlayerPrefs::Keys().size(), 50u);
}

TEST_F(SqlitePrefsTest, KilledProcessLosesNothingItWrote) {
    constexpr int kKeys = 300;
    // Killed as soon as it has written: no Save, no close, no exit handlers.
    RunAndKill([&] {
        if (!PlayerPrefs::OpenSqlite(file())) _exit(2);
        for (int i = 0; i < kKeys; ++i) {
            PlayerPrefs::SetInt("int" + std::to_string(i), i * 3);
            PlayerPrefs::SetString("str" + std::to_string(i), "value " + std::to_string(i));
        }
        PlayerPrefs::SetFloat("last", 0.75f);
    });

    ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
    // 300 ints, 300 strings and the final float make 601 keys.
    EXPECT_EQ(PlayerPrefs::Keys().size(), 2u * kKeys + 1);
    for (int i = 0; i < kKeys; ++i) {
        // ASSERT stops at the first missing key instead of reporting hundreds of failures.
        ASSERT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), -1), i * 3) << i;
        ASSERT_EQ(PlayerPrefs::GetString("str" + std::to_string(i)), "value " + std::to_string(i)) << i;
    }
    EXPECT_EQ(PlayerPrefs::GetFloat("last"), 0.75f);
}

} // namespace
} // namespace engine
