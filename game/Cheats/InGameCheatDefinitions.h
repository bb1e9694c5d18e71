#pragma once
// The game's cheats: unlocks and clears of the collections, the store wipe, the extra
// activities, the next daily gift, unlocks by id, experience, coins and gems. All but the last
// two hand a command of the promotional-code console to `promoCodeInterpreter`, which the
// console sets when it exists; until then they report that it is not built yet. Ids are
// range-checked before anything is sent.
#include "framework/CheatsSystem/CheatDefinition.h"

#include <functional>
#include <string>

namespace game {

class InGameCheatDefinitions : public fw::CheatDefinition {
public:
    static constexpr const char* kGuid = "BE7B44F1-283D-4FB0-9E8C-195E2F909494";
    static constexpr int kTreasureCount = 60;

    // The promotional-code console (QuenNetActions.CallPromoCode).
    static inline std::function<void(const std::string& command)> promoCodeInterpreter;
    // The number of decorations, once the aquarium's decorations exist; 0: not known yet.
    static inline std::function<int()> decorationCount;

    static void UnlockAllAxolotls();
    static void ClearAllAxolotls();
    static void UnlockAllTreasures();
    static void ClearAllTreasures();
    static void UnlockAllDecorations();
    static void ClearAllDecorations();
    static void UnlockAllRaces();
    static void ClearAllRaces();
    static void UnlockAllFood();
    static void ClearAllFood();
    static void UnlockAllHats();
    static void ClearAllHats();
    static void DeleteAllPreferences();
    static void EnableBonusActivities();
    static void GrantNextGift();
    static void UnlockAxolotl(int id);
    static void UnlockTreasure(int id);
    static void UnlockDecoration(int id);
    static void UnlockRace(int id);
    static void UnlockFood(int id);
    static void UnlockHat(int id);
    static void UnlockEgg(int id);
    static void IncreaseExperience(int amount);
    static void AddCoins(int amount);
    static void AddGems(int amount);

    static void Register();
};

} // namespace game
