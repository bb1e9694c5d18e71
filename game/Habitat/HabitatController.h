#pragma once
// Where released axolotls live: three habitats of 1, 3 and 12 slots. Habitat 0 is always open;
// the others open as the ones before fill. Each slot stores the axolotl's type branch and colour
// variant; an absent branch key is an empty slot. Each habitat has a level, raised by the habitat
// screen as it shows each new arrival.
#include <array>
#include <string>

namespace game {

class HabitatController {
public:
    static constexpr std::array<int, 3> HabitatTotalAxols{1, 3, 12};
    static constexpr int TotalHabitats = 3;
    static inline const std::string UnlockKey = "HABITAT_";
    static inline const std::string BranchKey = "HABITAT_AXOLOTL_MAINBRANCH_";
    static inline const std::string SubTypeKey = "HABITAT_AXOLOTL_SUBTYPE_";
    static inline const std::string LevelKey = "HABITAT_LEVEL_";
    static constexpr int Empty = -1;

    static bool IsValidHabitat(int h) { return h >= 0 && h < TotalHabitats; }
    static bool IsValidSlot(int h, int s) { return IsValidHabitat(h) && s >= 0 && s < GetHabitatLength(h); }
    static std::string SlotKey(const std::string& prefix, int h, int s) {
        return prefix + std::to_string(h) + "_" + std::to_string(s);
    }

    static bool IsHabitatUnlocked(int h);
    static void UnlockHabitat(int h);
    // -1 for an empty slot and for a habitat or slot that does not exist.
    static int GetHabitatSlotBranch(int h, int s);
    static int GetHabitatSlotSubType(int h, int s);
    // A habitat or slot that does not exist is logged and refused.
    static void SetHabitatSlotBranch(int h, int s, int value);
    static void SetHabitatSlotSubType(int h, int s, int value);
    static int GetHabitatLength(int h) {
        return IsValidHabitat(h) ? HabitatTotalAxols[static_cast<std::size_t>(h)] : 0;
    }
    // The first slot of h whose branch key is absent; -1 when full.
    static int GetAvaiableSlot(int h);
    // Opens each habitat in turn until one has a free slot; -1 when all 16 slots are taken.
    static int GetAvaiableHabitat();
    // 0 when absent; a stored negative level reads as 0.
    static int GetLevel(int h);
    static void SetLevel(int h, int level);
};

} // namespace game
