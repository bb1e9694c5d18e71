/*
 * Keeps unlocks as preference keys and derives from them a list of locked ids, built lazily by
 * Locked() and trimmed by Unlock. Counts and random draws go through Locked(), so they can't meet
 * an unbuilt list.
 */
#include "game/Markets/UnlockCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace game {

UnlockCatalogue::UnlockCatalogue(std::string prefix, int total, int alwaysUnlocked, int noneValue)
    : prefix_(std::move(prefix)), total_(total), alwaysUnlocked_(alwaysUnlocked), noneValue_(noneValue) {}

bool UnlockCatalogue::IsUnlocked(int id) const {
    // The second test keeps -1 meaning "none"; without it IsUnlocked(-1) would be true in such a
    // catalogue.
    if (id == alwaysUnlocked_ && alwaysUnlocked_ >= 0) return true;
    return engine::PlayerPrefs::HasKey(Key(id));
}

void UnlockCatalogue::Unlock(int id) {
    if (!IsValid(id)) {
        engine::Log::Warning("Refused to unlock " + Key(id) + ": no such id");
        return;
    }
    engine::PlayerPrefs::SetInt(Key(id), 1);
    // If this call builds the list, the key just written already keeps the id out, and the erase
    // below finds nothing.
    Locked();
    auto& list = locked_;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

const std::vector<int>& UnlockCatalogue::Locked() {
    if (!built_) {
        locked_.clear();
        for (int id = 0; id < total_; ++id) {
            if (!IsUnlocked(id)) locked_.push_back(id);
        }
        built_ = true;
    }
    return locked_;
}

int UnlockCatalogue::RandomLocked() {
    const auto& list = Locked();
    if (list.empty()) return noneValue_;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void UnlockCatalogue::Reset() {
    built_ = false;
    locked_.clear();
}

} // namespace game
