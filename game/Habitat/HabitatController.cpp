/*
 * Keeps the habitats' occupants, unlock flags and levels in PlayerPrefs and holds no state of its
 * own, so callers share one store. Reads with a bad index fall back to a default, while slot
 * writes pass through Refused first. Placing an axolotl takes GetAvaiableHabitat, then
 * GetAvaiableSlot on its result, then both slot setters.
 */
#include "game/Habitat/HabitatController.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace game {
namespace {

using engine::PlayerPrefs;

bool Refused(int h, int s, const char* what) {
    if (HabitatController::IsValidSlot(h, s)) return false;
    engine::Log::Warning(std::string("Refused to store the ") + what + " of habitat " + std::to_string(h) + " slot " +
                         std::to_string(s) + ": no such slot");
    return true;
}

int ReadSlot(const std::string& prefix, int h, int s) {
    if (!HabitatController::IsValidSlot(h, s)) return HabitatController::Empty;
    return PlayerPrefs::GetInt(HabitatController::SlotKey(prefix, h, s), HabitatController::Empty);
}

} // namespace

bool HabitatController::IsHabitatUnlocked(int h) {
    // Habitat 0 needs no key, which is why UnlockHabitat writes none for it.
    if (h == 0) return true;
    return IsValidHabitat(h) && PlayerPrefs::HasKey(UnlockKey + std::to_string(h));
}

void HabitatController::UnlockHabitat(int h) {
    if (!IsValidHabitat(h) || h == 0) return;
    PlayerPrefs::SetInt(UnlockKey + std::to_string(h), 1);
}

int HabitatController::GetHabitatSlotBranch(int h, int s) { return ReadSlot(BranchKey, h, s); }

int HabitatController::GetHabitatSlotSubType(int h, int s) { return ReadSlot(SubTypeKey, h, s); }

void HabitatController::SetHabitatSlotBranch(int h, int s, int value) {
    if (Refused(h, s, "branch")) return;
    PlayerPrefs::SetInt(SlotKey(BranchKey, h, s), value);
}

void HabitatController::SetHabitatSlotSubType(int h, int s, int value) {
    if (Refused(h, s, "colour")) return;
    PlayerPrefs::SetInt(SlotKey(SubTypeKey, h, s), value);
}

int HabitatController::GetAvaiableSlot(int h) {
    // What counts is whether the branch key exists, not its value. A bad habitat has length 0, so
    // the loop is skipped.
    for (int s = 0; s < GetHabitatLength(h); ++s)
        if (!PlayerPrefs::HasKey(SlotKey(BranchKey, h, s))) return s;
    return -1;
}

int HabitatController::GetAvaiableHabitat() {
    // Asking can open a habitat: with habitat 0 full and one slot of habitat 1 free, the loop
    // unlocks 1 if needed and returns it, leaving 2 untouched.
    for (int h = 0; h < TotalHabitats; ++h) {
        if (!IsHabitatUnlocked(h)) UnlockHabitat(h);
        if (GetAvaiableSlot(h) >= 0) return h;
    }
    return -1;
}

int HabitatController::GetLevel(int h) {
    if (!IsValidHabitat(h)) return 0;
    return std::max(0, PlayerPrefs::GetInt(LevelKey + std::to_string(h), 0));
}

void HabitatController::SetLevel(int h, int level) {
    if (!IsValidHabitat(h)) return;
    PlayerPrefs::SetInt(LevelKey + std::to_string(h), level);
}

} // namespace game
