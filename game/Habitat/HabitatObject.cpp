/*
 * Draws one habitat from the store: DrawHabitat fills the slot pictures, and SetHabitatLevel
 * switches the looks and saves the level. All stored values go through HabitatController under
 * HabitatId.
 */
#include "game/Habitat/HabitatObject.h"

#include "game/Habitat/HabitatController.h"

namespace game {
namespace {

// A look switches as a whole: its first object tells whether it is already as asked.
void Switch(const HabitatLevelPairs& pair, bool on) {
    if (pair.LevelObjects.empty()) return;
    const auto& first = pair.LevelObjects.front();
    // If the first handle is empty there is nothing to judge by, so the rest are switched
    // regardless.
    if (first && first->activeSelf() == on) return;
    for (const auto& go : pair.LevelObjects)
        if (go) go->SetActive(on);
}

} // namespace

void HabitatObject::DrawHabitat() {
    const int slots = HabitatController::GetHabitatLength(HabitatId);
    for (int s = 0; s < slots; ++s) {
        if (s >= static_cast<int>(axolots.size())) break;
        HabitatAxolotl* picture = axolots[static_cast<std::size_t>(s)].Get();
        if (!picture) continue;
        const int branch = HabitatController::GetHabitatSlotBranch(HabitatId, s);
        if (branch < 0)
            picture->Hide();
        else
            picture->Show(branch, HabitatController::GetHabitatSlotSubType(HabitatId, s));
    }
}

void HabitatObject::SetHabitatLevel(int level) {
    if (level < 0 || level >= static_cast<int>(LevelPairs.size())) return;
    const auto& list = LevelPairs[static_cast<std::size_t>(level)].pairs;
    // Each level has its own list: level 1 uses LevelPairs[1], turning its look 1 on and its looks
    // 0, 2 and so on off.
    for (std::size_t i = 0; i < list.size(); ++i) Switch(list[i], static_cast<int>(i) == level);
    HabitatController::SetLevel(HabitatId, level);
}

int HabitatObject::level() const { return HabitatController::GetLevel(HabitatId); }

} // namespace game
