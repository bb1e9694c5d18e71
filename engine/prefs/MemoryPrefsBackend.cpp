/*
 * Keeps preferences in an ordered map for the life of the object.
 */
#include "engine/prefs/MemoryPrefsBackend.h"

namespace engine {

// Returns a copy, so the caller may move from it without changing the store.
std::optional<PrefValue> MemoryPrefsBackend::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsBackend::Set(const std::string& key, PrefValue value) { values_[key] = std::move(value); }

bool MemoryPrefsBackend::Has(const std::string& key) const { return values_.count(key) != 0; }

// An absent key is simply ignored.
void MemoryPrefsBackend::Delete(const std::string& key) { values_.erase(key); }

void MemoryPrefsBackend::DeleteAll() { values_.clear(); }

// The map is ordered, so the keys come out sorted.
std::vector<std::string> MemoryPrefsBackend::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

} // namespace engine
