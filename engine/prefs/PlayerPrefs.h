#pragma once
// The game's preference store with the phone engine's semantics: typed values under text keys.
// A number read through another number kind's getter (an int, a float, or a text that is a
// number) reads as that number, so a value stored under another kind is never lost; anything
// else reads as the caller's default. Each key read so is logged once. The process starts on a
// memory store; the app opens the SQLite file in the data folder. Meant for the main thread, but
// guarded so a save timer on a worker can call Save.
#include "engine/prefs/PrefsBackend.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, std::string value);
    static std::string GetString(const std::string& key, std::string defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Counts the store's changes (each write, delete or switch of store): a value read at one
    // count is still current while the count stands. Checks made every frame read it instead
    // of the key (see CachedPref.h).
    static std::uint64_t revision();
    // Every stored key, sorted (snapshot tools and tests).
    static std::vector<std::string> Keys();

    // Switches to a fresh memory store, closing any open file.
    static void UseMemory();
    // Switches to the SQLite file (created if missing). On failure falls back to a fresh memory
    // store, leaves the file as it was and returns false: with `why`, the reason goes there for
    // the caller to tell; without, it is logged.
    static bool OpenSqlite(const std::filesystem::path& file, std::string* why = nullptr);
    // Closes any open file and returns to a fresh memory store.
    static void Close();

    // Tests: runs after each commit reaches the SQLite file.
    static void SetCommitObserver(std::function<void()> observer);
};

// Groups every write made while it lives into one commit of the store: a process killed before
// the scope ends keeps none of them, one killed after keeps all. Scopes nest (the outermost
// commits). For the main thread, like the store's writes.
class PrefsWriteGroup {
public:
    PrefsWriteGroup();
    ~PrefsWriteGroup();
    PrefsWriteGroup(const PrefsWriteGroup&) = delete;
    PrefsWriteGroup& operator=(const PrefsWriteGroup&) = delete;

private:
    const void* backend_;
};

} // namespace engine
