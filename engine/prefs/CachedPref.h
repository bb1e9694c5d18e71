#pragma once
// One key's last read, read again only after the store has changed (PlayerPrefs::revision): for
// checks made every frame, which then cost a number comparison while nothing is written. The
// reads themselves are PlayerPrefs' own (defaults, kinds, the mismatch warning). Main thread.
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

// One key read through `Read(key, fallback)` and kept until the store changes.
template <typename T, T (*Read)(const std::string&, T)>
class CachedPref {
public:
    explicit CachedPref(std::string key, T fallback = T{}) : key_(std::move(key)), fallback_(fallback) {}

    T operator()() {
        const std::uint64_t now = PlayerPrefs::revision();
        if (now != revision_) {
            // The count first: a write that lands between the two makes the next call read again.
            revision_ = now;
            value_ = Read(key_, fallback_);
        }
        return value_;
    }

private:
    std::string key_;
    T fallback_;
    std::uint64_t revision_ = 0; // the store's count starts at 1
    T value_{};
};

namespace cachedpref {
inline bool HasKey(const std::string& key, bool) { return PlayerPrefs::HasKey(key); }
inline int GetInt(const std::string& key, int fallback) { return PlayerPrefs::GetInt(key, fallback); }
} // namespace cachedpref

// PlayerPrefs::HasKey(key).
using CachedHasKey = CachedPref<bool, &cachedpref::HasKey>;
// PlayerPrefs::GetInt(key, defaultValue).
using CachedInt = CachedPref<int, &cachedpref::GetInt>;

} // namespace engine
