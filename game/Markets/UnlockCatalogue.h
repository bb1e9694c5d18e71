#pragma once
// The shape shared by the market catalogues: ids 0..total-1, one preference key per unlocked id
// (prefix + id), and a list of the ids still locked, built on first use, from which purchases
// draw. The list follows only unlocks made through Unlock; keys written by other means are seen
// by IsUnlocked at once but by the list only at the next start.
#include <string>
#include <vector>

namespace game {

class UnlockCatalogue {
public:
    // alwaysUnlocked: an id that needs no key, or -1. noneValue: the draw on an empty list.
    UnlockCatalogue(std::string prefix, int total, int alwaysUnlocked, int noneValue);

    UnlockCatalogue(const UnlockCatalogue&) = delete;
    UnlockCatalogue& operator=(const UnlockCatalogue&) = delete;

    int total() const { return total_; }
    bool IsValid(int id) const { return id >= 0 && id < total_; }
    std::string Key(int id) const { return prefix_ + std::to_string(id); }

    bool IsUnlocked(int id) const;
    // Writes the key and takes the id off the locked list. An id outside the catalogue is
    // logged and refused, so no stray key or list entry appears.
    void Unlock(int id);
    const std::vector<int>& Locked();
    int LockedCount() { return static_cast<int>(Locked().size()); }
    // Uniform over the locked list; noneValue when it is empty.
    int RandomLocked();
    // Forgets the list (process reset).
    void Reset();

private:
    std::string prefix_;
    int total_;
    int alwaysUnlocked_;
    int noneValue_;
    bool built_ = false;
    std::vector<int> locked_;
};

} // namespace game
