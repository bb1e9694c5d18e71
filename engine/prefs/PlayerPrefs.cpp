#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <memory>
#include <mutex>

namespace engine {
namespace {
struct PrefsState {
    std::mutex mutex;
    std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
};
PrefsState& State() {
    static PrefsState state;
    return state;
}

template <typename T>
T GetTyped(const std::string& key, T defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto value = s.backend->Get(key);
    if (!value) return defaultValue;
    if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
    return defaultValue;
}

void SetTyped(const std::string& key, PrefValue value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend->Set(key, std::move(value));
}

ProcessResetRegistration reset{"PlayerPrefs", [] { PlayerPrefs::Close(); }};
} // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { SetTyped(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetTyped(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { SetTyped(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetTyped(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, std::string value) { SetTyped(key, std::move(value)); }
std::string PlayerPrefs::GetString(const std::string& key, std::string defaultValue) {
    return GetTyped(key, std::move(defaultValue));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.backend->Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend->Delete(key);
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend->DeleteAll();
}

void PlayerPrefs::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend->Save();
}

std::vector<std::string> PlayerPrefs::Keys() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.backend->Keys();
}

void PlayerPrefs::UseMemory() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend = std::make_unique<MemoryPrefsBackend>();
}

bool PlayerPrefs::OpenSqlite(const std::filesystem::path& file) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Close the current file first so reopening the same path never holds two connections.
    s.backend = std::make_unique<MemoryPrefsBackend>();
    auto sqlite = SqlitePrefsBackend::Open(file);
    if (!sqlite) {
        Log::Error("PlayerPrefs: using a memory store; nothing will be kept after exit");
        return false;
    }
    s.backend = std::move(sqlite);
    return true;
}

void PlayerPrefs::Close() { UseMemory(); }

PrefsWriteGroup::PrefsWriteGroup() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    backend_ = s.backend.get();
    s.backend->BeginGroup();
}

PrefsWriteGroup::~PrefsWriteGroup() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A store switched meanwhile closed (and so committed) the group's file already.
    if (s.backend.get() == backend_) s.backend->EndGroup();
}

} // namespace engine
