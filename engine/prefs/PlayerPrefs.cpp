/*
 * Keeps typed settings in one exchangeable backend behind one mutex: a memory store at first, an
 * SQLite file once OpenSqlite succeeds. Writes, deletes and store switches raise a revision count
 * under that mutex, and cached readers compare the count without locking. A read of another kind
 * than the stored one converts numbers and numeric text where it can and warns once per key.
 * Warnings and open errors are logged after the mutex is released.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>

namespace engine {
namespace {
struct PrefsState {
    std::mutex mutex;
    std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
    std::set<std::string> mismatchLogged; // keys read through another kind, logged once each
    // Never restarts, not even with the process reset: a cached read must not match a count
    // from before a reset.
    std::atomic<std::uint64_t> revision{1};
};
// Built on first use, so static initialisers in other source files may already use preferences;
// the language makes that first call thread-safe.
PrefsState& State() {
    static PrefsState state;
    return state;
}

// Takes PrefValue's variant index, so the cases must follow the order of its alternatives, and
// KindIndex must use the same numbers.
const char* KindName(std::size_t index) {
    switch (index) {
    case 0: return "an int";
    case 1: return "a float";
    default: return "a text";
    }
}

// The number a value holds whatever its kind: an int, a float, or a text that is one whole
// number (blanks around it allowed).
std::optional<double> NumberIn(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return *f;
    std::string_view text = std::get<std::string>(value);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: " 12.5 " gives 12.5, while "12abc", an empty text and a
    // number too large for a double give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <typename T>
std::optional<T> Convert(const PrefValue& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Numbers are not turned into text: GetString on a stored int returns the default.
        return std::nullopt;
    } else {
        auto number = NumberIn(value);
        // std::from_chars also reads "inf" and "nan"; neither may reach the casts below.
        if (!number || !std::isfinite(*number)) return std::nullopt;
        if constexpr (std::is_same_v<T, int>) {
            // Drops the fraction toward zero: 3.9 gives 3 and -3.9 gives -3. The range is checked
            // while it is still a double, because casting a value outside int's range is undefined
            // behaviour.
            const double whole = std::trunc(*number);
            if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return std::nullopt;
            return static_cast<int>(whole);
        } else {
            // A text such as "1e300" fits a double but not a float.
            if (std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
            return static_cast<float>(*number);
        }
    }
}

template <typename T>
constexpr std::size_t KindIndex() {
    if constexpr (std::is_same_v<T, int>)
        return 0;
    else if constexpr (std::is_same_v<T, float>)
        return 1;
    else
        return 2;
}

template <typename T>
T GetTyped(const std::string& key, T defaultValue) {
    auto& s = State();
    std::string warning;
    // The default is the result until something better is found, so a missing key and a failed
    // conversion both return it.
    T result = std::move(defaultValue);
    {
        std::lock_guard lock(s.mutex);
        auto value = s.backend->Get(key);
        if (!value) return result;
        if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
        // Another kind: a number keeps its value instead of being lost to the default (and then
        // overwritten by the next write).
        auto converted = Convert<T>(*value);
        if (converted) result = std::move(*converted);
        // The set holds only keys, so a key warns once until the process reset, whichever kinds it
        // is read as later.
        if (s.mismatchLogged.insert(key).second)
            warning = "PlayerPrefs: key \"" + key + "\" holds " + KindName(value->index()) + ", read as " +
                      KindName(KindIndex<T>()) + (converted ? "" : "; it is no such number, so the default is used");
    }
    // Logged outside the lock: the mutex is not recursive, so a log handler that read a preference
    // would otherwise deadlock.
    if (!warning.empty()) Log::Warning(warning);
    return result;
}

// Under the mutex, after the change: a reader that sees the new count also sees the change.
void Changed(PrefsState& s) { s.revision.fetch_add(1, std::memory_order_release); }

// The count rises even if the new value equals the old one; cached readers then just read once
// more.
void SetTyped(const std::string& key, PrefValue value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend->Set(key, std::move(value));
    Changed(s);
}

// Close takes the mutex itself, so the lock here may only be taken after it. Close also raises the
// count, so cached reads from before the reset are dropped.
ProcessResetRegistration reset{"PlayerPrefs", [] {
                                   PlayerPrefs::Close();
                                   PlayerPrefs::SetCommitObserver(nullptr);
                                   std::lock_guard lock(State().mutex);
                                   State().mismatchLogged.clear();
                               }};
} // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { SetTyped(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetTyped(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { SetTyped(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetTyped(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, std::string value) { SetTyped(key, std::move(value)); }
std::string PlayerPrefs::GetString(const std::string& key, std::string defaultValue) {
    return GetTyped(key, std::move(defaultValue));
}

// Ignores the kind: it is true even for a text that GetInt cannot read as a number.
bool PlayerPrefs::HasKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.backend->Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend->Delete(key);
    Changed(s);
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend->DeleteAll();
    Changed(s);
}

// Leaves the count alone, since saving changes no value.
void PlayerPrefs::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend->Save();
}

// Takes no lock, which keeps checks made every frame cheap; the acquire pairs with the release in
// Changed.
std::uint64_t PlayerPrefs::revision() { return State().revision.load(std::memory_order_acquire); }

std::vector<std::string> PlayerPrefs::Keys() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.backend->Keys();
}

// Replacing the pointer destroys the previous store, so reads return their defaults until
// something is written.
void PlayerPrefs::UseMemory() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend = std::make_unique<MemoryPrefsBackend>();
    Changed(s);
}

bool PlayerPrefs::OpenSqlite(const std::filesystem::path& file, std::string* why) {
    SqlitePrefsBackend::OpenError error;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Close the current file first so reopening the same path never holds two connections.
        s.backend = std::make_unique<MemoryPrefsBackend>();
        // Raised before the file is open, yet the mutex is held throughout: a reader that sees the
        // new count waits for it and then reads from whichever store was settled on. If opening
        // fails, the count is already right for the empty memory store.
        Changed(s);
        auto sqlite = SqlitePrefsBackend::Open(file, error);
        if (sqlite) {
            s.backend = std::move(sqlite);
            return true;
        }
    }
    // The file is never deleted or rewritten: a damaged store may still hold the player's game.
    std::string text = error.damaged ? "The preference store " + file.string() + " is damaged (" + error.text +
                                           "); it was left as it is. Move it aside to start afresh."
                                     : "Cannot open the preference store " + file.string() + ": " + error.text;
    // A caller that passes `why` gets the text and nothing is logged. Either way the memory store
    // stays in use.
    if (why != nullptr)
        *why = std::move(text);
    else
        Log::Error(text + "; using a memory store, nothing will be kept after exit");
    return false;
}

// Preferences remain usable after this, but writes go to a new memory store.
void PlayerPrefs::Close() { UseMemory(); }

void PlayerPrefs::SetCommitObserver(std::function<void()> observer) {
    SqlitePrefsBackend::SetCommitObserver(std::move(observer));
}

// The mutex is held only while the group begins, not for its lifetime, so the writes inside the
// group can take it.
PrefsWriteGroup::PrefsWriteGroup() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Owns nothing; it is kept so the destructor can compare it with the store then in use.
    backend_ = s.backend.get();
    s.backend->BeginGroup();
}

PrefsWriteGroup::~PrefsWriteGroup() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A store switched meanwhile ended the group with its own close.
    if (s.backend.get() == backend_) s.backend->EndGroup();
}

} // namespace engine
