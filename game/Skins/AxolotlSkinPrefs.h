#pragma once
// The patterns and gills of an earlier skin design, kept in the store: the worn numbers and
// which numbers are unlocked. Only the pet's growth still calls into it.
#include <optional>
#include <string>
#include <vector>

namespace game {

class AxolotlSkinPrefs {
public:
    static inline const std::string patternCurrentKey = "PATTERN_CURRENT";
    static inline const std::string patternUnlockedKey = "PATTERN_UNLOCKED_";
    static inline const std::string gillCurrentKey = "GILL_CURRENT";
    static inline const std::string gillUnlockedKey = "GILL_UNLOCKED_";

    static void SetPatternID(int n);
    static void SetGillsID(int n);
    static int GetPatternID();
    static int GetGillsID();
    static bool isPatternUnlocked(int n);
    static bool isGillUnlocked(int n);
    // Adds the first still-locked pattern of the catalogue to the list and returns the list;
    // nothing when every pattern is unlocked.
    static std::optional<std::vector<int>> GetCollectionPattern();
    // Called when a pet grows up; does nothing.
    static void SetRandomPatternID() {}
};

} // namespace game
