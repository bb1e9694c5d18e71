/*
 * Counts the unlocked axolotl types each time the object is enabled, showing or hiding the
 * matching objects on the way, then uses that count as the level that selects the water's
 * dressing. Missing scene objects are skipped by Show.
 */
#include "game/Crustaceans/LoadEndGame.h"

#include "engine/core/Log.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Types/eAxolType.h"

#include <string>

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

} // namespace

std::optional<LoadEndGame::Dressing> LoadEndGame::DressingFor(int level) {
    switch (level) {
    // The values follow the field order: stonesMold, dirtWater, algae, backlight.
    case 0: return Dressing{false, true, false, false};
    case 1: return Dressing{false, false, false, false};
    case 2: return Dressing{false, false, true, false};
    case 3: return Dressing{true, false, true, false};
    case 8: return Dressing{false, false, true, true};
    default: return std::nullopt;
    }
}

void LoadEndGame::OnEnable() {
    currentLevel = 0;
    for (std::size_t k = 0; k < axolotlsObjs.size(); ++k) {
        const int type = static_cast<int>(k);
        // The list may be longer than the set of types; a surplus slot is hidden and not counted.
        const bool unlocked = IsValidAxolType(type) && AxolotlEvolution::IsAxolotlUnlocked(type);
        if (unlocked) ++currentLevel;
        Show(axolotlsObjs[k], unlocked);
    }
    engine::Log::Info("End game level: " + std::to_string(currentLevel));
    // Five unlocked gives level 5, which has no dressing, so the objects keep their present state.
    if (auto dressing = DressingFor(currentLevel)) Dress(*dressing);
}

void LoadEndGame::Dress(const Dressing& d) {
    for (const auto& stone : stonesMold) Show(stone, d.stonesMold);
    Show(dirtWater, d.dirtWater);
    Show(algae, d.algae);
    Show(backlight, d.backlight);
}

void LoadEndGame::SetAll(bool status) { Dress({status, status, status, status}); }

} // namespace game
