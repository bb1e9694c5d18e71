/*
 * Picks a new egg's type and records it in the preferences and the pet model. StartNewEgg runs the
 * full sequence: it resets the pet, takes a stored forced race if that race is valid, and
 * otherwise calls SetRamdomAxolotlIdentifier, which chooses between a kept tutorial draw and the
 * ordinary draw. The forced and drawn paths both end in FinishDraw. Two preference keys carry
 * state between eggs: one asks for a never-owned type, the other for a race.
 */
#include "game/Types/EggTypeDraw.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/ColorDataController.h"
#include "game/Types/eRaces.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// The portrait follows the new type, and the type counts as owned from now on.
void FinishDraw(int type) {
    if (auto* growth = ExperienceBehaviour::instance.Get()) growth->UpdateCurrentSticker();
    AxolotlEvolution::SetUnlockedAxolotl(type);
}

int DrawAfterTutorial() {
    int type = 0;
    if (PlayerPrefs::HasKey(EggTypeDraw::lockedRepeatedKey)) {
        // The flag is spent even if this list is empty; the draw then falls back to an ordinary
        // one and the next egg starts unflagged.
        const auto locked = ColorDataController::GetLockedAxolotls();
        PlayerPrefs::DeleteKey(EggTypeDraw::lockedRepeatedKey);
        if (!locked.empty()) {
            type = static_cast<int>(
                locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))]);
        } else {
            type = static_cast<int>(ColorDataController::GetRandomUnlockedOrderedId());
        }
    } else {
        type = static_cast<int>(ColorDataController::GetRandomUnlockedOrderedId());
        // Ownership is tested here, before FinishDraw marks the type as owned; tested afterwards,
        // every draw would look like a repeat.
        if (AxolotlEvolution::IsAxolotlUnlocked(type)) PlayerPrefs::SetInt(EggTypeDraw::lockedRepeatedKey, 1);
    }
    engine::Log::Info("Random Set ID");
    PlayerPrefs::SetInt(AxolotlEvolution::currentAxolotlDataName, type);
    AxolotlEvolution::SetCurrentUnlocked(type);
    return type;
}

} // namespace

int EggTypeDraw::SetRamdomAxolotlIdentifier() {
    int type = 0;
    if (TutorialManager::OnMainTutorial()) {
        // A reference, so the draw is kept in the model: a later call that finds 7 there skips the
        // loop and returns 7 again.
        int& kept = AxolotlEvolution::randomColor();
        // Type 0 doubles as "nothing drawn yet", so a draw of 0 is drawn again.
        while (kept == 0) {
            kept = static_cast<int>(ColorDataController::GetRandomUnlockedOrderedId());
            AxolotlEvolution::SetCurrentUnlocked(kept);
            PlayerPrefs::SetInt(AxolotlEvolution::currentAxolotlDataName, kept);
        }
        type = kept;
    } else {
        type = DrawAfterTutorial();
    }
    FinishDraw(type);
    return type;
}

// The race must be valid, as StartNewEgg checks before calling, because it selects the list
// directly. Writing randomColor too makes a later tutorial draw keep this type, unless it is 0.
// The repeat flag stays for the next ordinary draw.
int EggTypeDraw::ForceNewRace(int race) {
    const auto& types = ColorDataController::TypesOfRace(static_cast<eRaces>(race));
    const int type =
        static_cast<int>(types[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(types.size())))]);
    AxolotlEvolution::randomColor() = type;
    AxolotlEvolution::SetCurrentUnlocked(type);
    PlayerPrefs::SetInt(AxolotlEvolution::currentAxolotlDataName, type);
    FinishDraw(type);
    return type;
}

int EggTypeDraw::StartNewEgg() {
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::EGG));
    HatsDataManager::RemoveCurrentHat(0);

    int type = 0;
    if (PlayerPrefs::HasKey(forcedNewRaceKey)) {
        const int race = PlayerPrefs::GetInt(forcedNewRaceKey, 0);
        // Deleted before the check, so a bad value is used up too and cannot reach the following
        // egg.
        PlayerPrefs::DeleteKey(forcedNewRaceKey);
        if (IsValidRace(race)) {
            type = ForceNewRace(race);
        } else {
            // A bad stored race must not pick from a list that does not exist.
            engine::Log::Warning("ForcedNewRace " + std::to_string(race) + " is no race; drawing instead");
            type = SetRamdomAxolotlIdentifier();
        }
    } else {
        type = SetRamdomAxolotlIdentifier();
    }

    AxolotlEvolution::SetExp(0.0f);
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::EGG));
    AxolotlStats::ResetAllStats();
    if (auto* cm = CanvasManager::instance.Get()) cm->InteractableButtons(false);
    return type;
}

} // namespace game
