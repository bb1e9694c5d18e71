#pragma once
// Preference values in one SQLite file (table prefs(key, kind, value)). Every change is
// committed at once in WAL mode, so a killed process loses nothing it wrote, except inside a
// write group, which commits once at its end; reads come from a cache loaded at open, so
// getters never touch the disk.
#include "engine/prefs/PrefsBackend.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsBackend final : public PrefsBackend {
public:
    // Why a file could not be opened; `damaged` when SQLite found it is no sound database.
    struct OpenError {
        std::string text;
        bool damaged = false;
    };
    // Opens (creating if needed) the database; null and `error` set when it cannot. Nothing is
    // logged and a file that cannot be read is left exactly as it was.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& file, OpenError& error);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    bool Has(const std::string& key) const override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    // A passive WAL checkpoint: moves committed pages into the main file without blocking.
    void Save() override;
    std::vector<std::string> Keys() const override;
    // One SQLite transaction from the outermost Begin to its End.
    void BeginGroup() override;
    void EndGroup() override;

    const std::filesystem::path& file() const { return file_; }

    // Tests: runs after every commit reaches the database (each lone write, each group).
    static void SetCommitObserver(std::function<void()> observer);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SqlitePrefsBackend(std::filesystem::path file, sqlite3* db);
    bool Initialise(OpenError& error);
    void Committed();
    bool Exec(const char* sql);
    Statement Prepare(const char* sql);
    bool LoadCache();
    // Steps a cached statement once and resets it; false (logged) on failure.
    bool Run(sqlite3_stmt* statement, const char* what);

    std::filesystem::path file_;
    sqlite3* db_;
    // Statements are declared after db_ so they are finalised before it closes.
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    std::map<std::string, PrefValue> cache_;
    int groupDepth_ = 0;
    bool inTransaction_ = false;
};

} // namespace engine
