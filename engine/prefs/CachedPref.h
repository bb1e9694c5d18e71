#pragma once
// One key's last read, read again only after the store has changed (PlayerPrefs::revision): for
// checks made every frame, which then cost a number comparison while nothing is written. The
// reads themselves are PlayerPrefs' own (defaults, kinds, the mismatch warning). Main thread.
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

// PlayerPrefs::HasKey(key).
class CachedHasKey {
public:
    explicit CachedHasKey(std::string key) : key_(std::move(key)) {}

    bool operator()() {
        const std::uint64_t now = PlayerPrefs::revision();
        if (now != revision_) {
            // The count first: a write that lands between the two makes the next call read again.
            revision_ = now;
            value_ = PlayerPrefs::HasKey(key_);
        }
        return value_;
    }

private:
    std::string key_;
    std::uint64_t revision_ = 0; // the store's count starts at 1
    bool value_ = false;
};

// PlayerPrefs::GetInt(key, defaultValue).
class CachedInt {
public:
    explicit CachedInt(std::string key, int defaultValue = 0) : key_(std::move(key)), default_(defaultValue) {}

    int operator()() {
        const std::uint64_t now = PlayerPrefs::revision();
        if (now != revision_) {
            revision_ = now;
            value_ = PlayerPrefs::GetInt(key_, default_);
        }
        return value_;
    }

private:
    std::string key_;
    int default_;
    std::uint64_t revision_ = 0;
    int value_ = 0;
};

} // namespace engine
