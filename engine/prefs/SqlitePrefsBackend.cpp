/*
 * Answers preference reads from an in-memory map and mirrors each change into a SQLite table. Open
 * connects, then Initialise sets up the file, prepares the reusable statements and fills cache_
 * through LoadCache. After that Get, Has and Keys read the map alone, while Set, Delete and
 * DeleteAll change the map and step a prepared statement through Run. groupDepth_ and
 * inTransaction_ decide whether such a write commits by itself or waits for the outermost
 * EndGroup.
 */
#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/core/Log.h"

#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine {
namespace {
// These words are stored in the kind column. Changing one would make LoadCache skip the rows
// already written with the old word.
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

// SQLite hands back a null handle when it cannot allocate the connection, so there is nothing to
// ask for a message.
std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Extended result codes keep the primary code in their low byte: 779 (a corrupt index) masks to
// 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// A function-local static is built on first use, so it is ready whenever it is set or called. The
// one observer serves every backend instance.
std::function<void()>& CommitObserver() {
    static std::function<void()> observer;
    return observer;
}
} // namespace

void SqlitePrefsBackend::SetCommitObserver(std::function<void()> observer) { CommitObserver() = std::move(observer); }

// Silent while a transaction is open, since the write just made is not yet committed. EndGroup
// clears the flag before calling here, so a group is reported once.
void SqlitePrefsBackend::Committed() {
    if (!inTransaction_ && CommitObserver()) CommitObserver()();
}

void SqlitePrefsBackend::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::filesystem::path& file, OpenError& error) {
    std::error_code ec;
    // A failure to make the folder is not checked here; the open that follows then fails and
    // supplies the error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error.text = ErrorText(db);
        error.damaged = IsDamage(rc);
        // A failed open can still return a handle that must be closed; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the backend owns the connection, so a failed Initialise closes it through the
    // destructor.
    std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(file, db));
    if (!backend->Initialise(error)) return nullptr;
    return backend;
}

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    // A group still open when the store closes normally keeps what it wrote.
    if (groupDepth_ > 0) {
        // Collapses nested groups so a single EndGroup commits: depth 3 becomes 1, then 0, then
        // COMMIT runs.
        groupDepth_ = 1;
        EndGroup();
    }
    // The statements must go first: sqlite3_close refuses a connection with unfinalised
    // statements, and members are destroyed only after this body has run.
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    // Closing the last connection checkpoints the WAL into the main file.
    sqlite3_close(db_);
}

bool SqlitePrefsBackend::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Error("PlayerPrefs: " + file_.string() + ": " + (error ? error : ErrorText(db_)));
        // The message was allocated by SQLite and must be released with its own free, which
        // accepts null.
        sqlite3_free(error);
        return false;
    }
    return true;
}

SqlitePrefsBackend::Statement SqlitePrefsBackend::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Log::Error("PlayerPrefs: " + file_.string() + ": " + ErrorText(db_));
        return nullptr;
    }
    return Statement(statement);
}

bool SqlitePrefsBackend::Initialise(OpenError& error) {
    // Waits up to two seconds for another connection's lock before a statement gives up as busy.
    sqlite3_busy_timeout(db_, 2000);
    // Opening reads and checks nothing: the first statements are what find a damaged file.
    auto failed = [&] {
        error.text = ErrorText(db_);
        error.damaged = IsDamage(sqlite3_extended_errcode(db_));
        return false;
    };
    auto run = [&](const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    // WAL with synchronous=NORMAL keeps every committed change when the process is killed; only
    // a power loss can drop the last few commits, and it never corrupts the file.
    if (!run("PRAGMA journal_mode=WAL") || !run("PRAGMA synchronous=NORMAL")) return failed();
    // The value column has no declared type, so SQLite keeps what was bound: the text "007" stays
    // text and does not become 7.
    if (!run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)")) return failed();
    // The conflict clause replaces kind together with value, so a key rewritten as another kind
    // still has one row.
    upsert_ = Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    if (!upsert_ || !delete_ || !deleteAll_) return failed();
    if (!LoadCache()) return failed();
    return true;
}

bool SqlitePrefsBackend::LoadCache() {
    Statement select = Prepare("SELECT key, kind, value FROM prefs");
    if (!select) return false;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        // Takes the bytes with their count instead of stopping at a NUL, so text with embedded
        // zeros survives. An empty or NULL column gives a null pointer, read as "".
        auto text = [&](int column) {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(select.get(), column));
            return std::string(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), column)));
        };
        std::string key = text(0);
        std::string kind = text(1);
        if (kind == kKindInt) {
            // Read as 64 bits so a number too large for int is noticed, not cut down: 3000000000
            // is skipped and its key reads as absent, though the row stays in the file.
            sqlite3_int64 v = sqlite3_column_int64(select.get(), 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                Log::Warning("PlayerPrefs: ignoring out-of-range int for key \"" + key + "\"");
                continue;
            }
            cache_[key] = static_cast<int>(v);
        } else if (kind == kKindFloat) {
            // SQLite stores a NaN as NULL.
            cache_[key] = sqlite3_column_type(select.get(), 2) == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(select.get(), 2));
        } else if (kind == kKindString) {
            cache_[key] = text(2);
        } else {
            Log::Warning("PlayerPrefs: ignoring key \"" + key + "\" of unknown kind \"" + kind + "\"");
        }
    }
    // Any other code means the read stopped early. Opening then fails instead of going on with
    // half the keys.
    return rc == SQLITE_DONE;
}

// The caller binds the parameters first. Resetting and clearing straight after the step readies
// the statement for its next use and drops its pointers into the caller's strings.
bool SqlitePrefsBackend::Run(sqlite3_stmt* statement, const char* what) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) {
        Log::Error(std::string("PlayerPrefs: ") + what + " failed in " + file_.string() + ": " + ErrorText(db_));
        return false;
    }
    Committed();
    return true;
}

std::optional<PrefValue> SqlitePrefsBackend::Get(const std::string& key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

void SqlitePrefsBackend::Set(const std::string& key, PrefValue value) {
    auto it = cache_.find(key);
    // Games write the same value every frame; an unchanged value needs no disk write.
    if (it != cache_.end() && it->second == value) return;

    sqlite3_stmt* s = upsert_.get();
    // SQLITE_STATIC means SQLite does not copy the bytes: key and value must stay untouched until
    // Run has cleared the bindings.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(s, 2, kKindInt, -1, SQLITE_STATIC);
        sqlite3_bind_int64(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(s, 2, kKindFloat, -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
        const auto& str = std::get<std::string>(value);
        sqlite3_bind_text(s, 2, kKindString, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
    }
    // The session keeps the value even if the disk refused it; the failure is logged.
    Run(s, "write");
    // Moved only after Run, because the statement was reading the string's own buffer.
    cache_[key] = std::move(value);
}

bool SqlitePrefsBackend::Has(const std::string& key) const { return cache_.count(key) != 0; }

void SqlitePrefsBackend::Delete(const std::string& key) {
    // An absent key causes no disk write and no commit notice.
    if (cache_.erase(key) == 0) return;
    sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(delete_.get(), "delete");
}

void SqlitePrefsBackend::DeleteAll() {
    cache_.clear();
    // Runs even when the cache is empty, so rows LoadCache skipped are removed too.
    Run(deleteAll_.get(), "delete all");
}

void SqlitePrefsBackend::BeginGroup() {
    // The depth is counted even if BEGIN fails, so each EndGroup still finds its match.
    if (groupDepth_++ > 0) return;
    // Without the transaction every write still commits alone: nothing is lost, only ungrouped.
    inTransaction_ = Exec("BEGIN IMMEDIATE");
}

void SqlitePrefsBackend::EndGroup() {
    // An unmatched End is ignored and inner ones only count down: Begin, Begin, End, End gives
    // depths 1, 2, 1, 0, and the last commits.
    if (groupDepth_ == 0 || --groupDepth_ > 0 || !inTransaction_) return;
    inTransaction_ = false;
    if (Exec("COMMIT")) {
        Committed();
        return;
    }
    // A refused commit (a full disk) leaves the file as it was before the group.
    Exec("ROLLBACK");
}

void SqlitePrefsBackend::Save() {
    if (inTransaction_) return; // the group's end commits; a checkpoint would wait on it
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy is no failure: the pages stay in the WAL, already committed, for a later checkpoint.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        Log::Warning("PlayerPrefs: checkpoint of " + file_.string() + " failed: " + ErrorText(db_));
}

std::vector<std::string> SqlitePrefsBackend::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(cache_.size());
    // The map iterates in key order, which gives the sorted result the interface promises.
    for (const auto& entry : cache_) keys.push_back(entry.first);
    return keys;
}

} // namespace engine
