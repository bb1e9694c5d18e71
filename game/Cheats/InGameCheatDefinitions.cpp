/*
 * Turns cheat calls into work for the rest of the game. Unlocks, clears, gifts and experience
 * become text commands that Send passes to promoCodeInterpreter; commands that name an id go
 * through SendId, which checks the range first. Coins and gems bypass the interpreter and are paid
 * to the Inventory through FlyAndPay. Register publishes the methods to the cheat system, and the
 * two hooks, promoCodeInterpreter and decorationCount, have to be set from elsewhere.
 */
#include "game/Cheats/InGameCheatDefinitions.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"

#include "framework/CheatsSystem/CheatSystemUtility.h"
#include "framework/CheatsSystem/MissingFeature.h"

#include "game/Currency/Inventory.h"
#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Particles/ParticleManager.h"
#include "game/Types/eAxolType.h"

namespace game {
namespace {

// The hooks are static, so they are emptied by hand here; otherwise a callback could outlive the
// run that set it.
engine::ProcessResetRegistration resetHooks{"game::InGameCheatDefinitions", [] {
                                                InGameCheatDefinitions::promoCodeInterpreter = nullptr;
                                                InGameCheatDefinitions::decorationCount = nullptr;
                                            }};

void Send(const std::string& command) {
    // Without an interpreter the command is reported and dropped, not queued for later.
    if (!InGameCheatDefinitions::promoCodeInterpreter) return fw::ReportMissingFeature("The promotional-code console");
    InGameCheatDefinitions::promoCodeInterpreter(command);
}

// An id command only for ids of the collection; `count` 0 means the size is not known yet
// (then only negatives are refused).
void SendId(const char* what, const std::string& prefix, int id, int count) {
    // With a count of 10, ids 0 to 9 pass while -1 and 10 are refused; with a count of 0, 10
    // passes as well.
    if (id < 0 || (count > 0 && id >= count)) {
        const std::string text = std::string(what) + " id out of range: " + std::to_string(id);
        // The refusal is shown on screen as well as logged, and no command is sent.
        engine::platform::Platform::dialogs()->ShowToast(text, engine::platform::ToastLength::Short);
        engine::Log::Error(text);
        return;
    }
    // The prefix already carries its dot, so "_Cap." and id 7 give "_Cap.7".
    Send(prefix + std::to_string(id));
}

// One coin or gem flying from the world origin to the counter; the wallet is paid on arrival
// (at once when nothing can fly).
void FlyAndPay(int sprite, std::function<void()> pay) {
    ParticleManager* particles = ParticleManager::instance.Get();
    if (particles == nullptr) return pay();
    // The callback is moved into the call, so it must not be used here afterwards.
    particles->SpawnParticle({0.f, 0.f, 0.f}, particles->SpriteAt(sprite), eParticleTarget::coins, std::move(pay));
}

} // namespace

// Commands without an argument begin with a colon; those with one begin with an underscore and put
// a dot before the value. These strings are a contract with the interpreter, so a change to one
// has to be made on both sides.
void InGameCheatDefinitions::UnlockAllAxolotls() { Send(":GetPet"); }
void InGameCheatDefinitions::ClearAllAxolotls() { Send(":WipesPet"); }
void InGameCheatDefinitions::UnlockAllTreasures() { Send(":GetLootCache"); }
void InGameCheatDefinitions::ClearAllTreasures() { Send(":WipesLootCache"); }
void InGameCheatDefinitions::UnlockAllDecorations() { Send(":GetOrna"); }
void InGameCheatDefinitions::ClearAllDecorations() { Send(":WipesOrna"); }
void InGameCheatDefinitions::UnlockAllRaces() { Send(":GetKinds"); }
void InGameCheatDefinitions::ClearAllRaces() { Send(":WipesKinds"); }
void InGameCheatDefinitions::UnlockAllFood() { Send(":GetMeal"); }
void InGameCheatDefinitions::ClearAllFood() { Send(":WipesMeal"); }
void InGameCheatDefinitions::UnlockAllHats() { Send(":GetCap"); }
void InGameCheatDefinitions::ClearAllHats() { Send(":WipesCap"); }
// Goes out with no confirmation step here, although its menu text announces that all the game's
// PlayerPrefs are deleted.
void InGameCheatDefinitions::DeleteAllPreferences() { Send(":Nuking"); }
// The menu text for this one is "Party Hunt" and for the next "Daily Reward", so neither can be
// found in the menu by its method name.
void InGameCheatDefinitions::EnableBonusActivities() { Send(":MorePlayOptions"); }
void InGameCheatDefinitions::GrantNextGift() { Send(":NextDayGift"); }
// The bound is the number of axolotl types, so the highest id accepted is eAxolTypeCount - 1.
void InGameCheatDefinitions::UnlockAxolotl(int id) { SendId("Axolotl", "_Pet.", id, eAxolTypeCount); }
void InGameCheatDefinitions::UnlockTreasure(int id) { SendId("Treasure", "_LootItem.", id, kTreasureCount); }
void InGameCheatDefinitions::UnlockDecoration(int id) {
    // The size is asked for at each call instead of being a constant. While the hook is unset 0 is
    // passed, which leaves only the check against negative ids.
    SendId("Decoration", "_Orna.", id, decorationCount ? decorationCount() : 0);
}
// Races are bounded by the number of egg groups, so a new group widens the range accepted here.
void InGameCheatDefinitions::UnlockRace(int id) { SendId("Race", "_Kind.", id, EggsGroupDataManager::TotalGroups); }
void InGameCheatDefinitions::UnlockFood(int id) { SendId("Food", "_Meal.", id, FoodDataManager::TotalFoods); }
void InGameCheatDefinitions::UnlockHat(int id) { SendId("Hat", "_Cap.", id, HatsDataManager::TotalHats); }
// Eggs use the same bound as axolotls, so both accept the same ids.
void InGameCheatDefinitions::UnlockEgg(int id) { SendId("Egg", "_Ovo.", id, eAxolTypeCount); }
// The amount is not range-checked: 50 is sent as "_Lvl.50" and -5 as "_Lvl.-5".
void InGameCheatDefinitions::IncreaseExperience(int amount) { Send("_Lvl." + std::to_string(amount)); }

void InGameCheatDefinitions::AddCoins(int amount) {
    // The amount is captured by value because the payment may run after this method has returned;
    // a reference would dangle by then.
    FlyAndPay(ParticleManager::coinSprite, [amount] { Inventory::AddCoins(amount); });
}

void InGameCheatDefinitions::AddGems(int amount) {
    // Differs from the coins in sprite and wallet call only; the particle still heads for the
    // coins target.
    FlyAndPay(ParticleManager::gemSprite, [amount] { Inventory::AddGem(amount); });
}

void InGameCheatDefinitions::Register() {
    using G = InGameCheatDefinitions;
    // Each entry ties a method pointer to a name, a GUID with its menu text and, where the method
    // takes an argument, a label for it. The compiler checks the pointer but not the name string,
    // so a renamed method needs both edited. A new cheat needs a fresh GUID, since a copied one
    // would give two cheats the same identity.
    fw::CheatClassRegistrar<G>("InGameCheatDefinitions", {kGuid, "In-Game Cheat Definitions for Mirelot"})
        .Method<&G::UnlockAllAxolotls>("UnlockAllAxolotls",
                                       {"845B7C49-E432-48CE-850C-074D1A3749F9", "Unlock all Axolotls"})
        .Method<&G::ClearAllAxolotls>("ClearAllAxolotls",
                                      {"38554A52-BFA8-4BD6-AAEF-12FC5B90F337", "Clear all Axolotls"})
        .Method<&G::UnlockAllTreasures>("UnlockAllTreasures",
                                        {"59A422AB-AEB9-47BA-907F-4453E3441573", "Unlock all Treasures"})
        .Method<&G::ClearAllTreasures>("ClearAllTreasures",
                                       {"93B46777-AF15-4EC0-B032-1BC1D6CB2804", "Clear all Treasures"})
        .Method<&G::UnlockAllDecorations>("UnlockAllDecorations",
                                          {"BFE1F5B7-8FF3-4DC2-B06A-C228C6CD1C59", "Unlock all Decorations"})
        .Method<&G::ClearAllDecorations>("ClearAllDecorations",
                                         {"E87086AD-3DC2-44AC-9949-1435C0482376", "Clear all Decorations"})
        .Method<&G::UnlockAllRaces>("UnlockAllRaces", {"745401C2-D208-4FC2-B34F-99EF626429FB", "Unlock all Races"})
        .Method<&G::ClearAllRaces>("ClearAllRaces", {"AD6A37A6-F1BA-4E41-87E1-15BB4DC57FE6", "Clear all Races"})
        .Method<&G::UnlockAllFood>("UnlockAllFood", {"13A96922-4B7E-4A95-93F5-767CA89F77CA", "Unlock all Food"})
        .Method<&G::ClearAllFood>("ClearAllFood", {"B4DF45E2-89BD-41F6-AC4E-D65A40E4665D", "Clear all Food"})
        .Method<&G::UnlockAllHats>("UnlockAllHats", {"83C18675-0E44-4B13-AC66-C560A9187197", "Unlock all Hats"})
        .Method<&G::ClearAllHats>("ClearAllHats", {"9051FBD1-53DB-41B8-8869-F61781370D6C", "Clear all Hats"})
        .Method<&G::DeleteAllPreferences>(
            "DeleteAllPreferences", {"CDC19710-6814-4E57-9964-18098F09B3C1", "Delete all the PlayerPrefs of the game"})
        .Method<&G::EnableBonusActivities>("EnableBonusActivities",
                                           {"17F017FD-05C7-48D5-A8C3-707423A563C6", "Party Hunt"})
        .Method<&G::GrantNextGift>("GrantNextGift", {"9E073234-F9F8-4908-8201-3F325015A94A", "Daily Reward"})
        .Method<&G::UnlockAxolotl>("UnlockAxolotl", {"16E861DD-F9D7-4482-AED9-269251226BEE", "Unlock Axolotl by id"},
                                   {"id"})
        .Method<&G::UnlockTreasure>("UnlockTreasure", {"69833FAB-5146-447E-9F04-03583074152A", "Unlock Treasure by id"},
                                    {"id"})
        .Method<&G::UnlockDecoration>("UnlockDecoration",
                                      {"1E6CEC19-8F21-4FFD-AA1E-2D42F0F05956", "Unlock Decoration by id"}, {"id"})
        .Method<&G::UnlockRace>("UnlockRace", {"6EF29B66-779C-4FAD-9378-08FE6153916F", "Unlock Race by Id"}, {"id"})
        .Method<&G::UnlockFood>("UnlockFood", {"E2C8E75A-9097-4749-8D08-8C1A53C97C95", "Unlock Food by Id"}, {"id"})
        .Method<&G::UnlockHat>("UnlockHat", {"966CF78F-4E3D-414E-B1DE-5CF4D59BC8A6", "Unlock Hat by Id"}, {"id"})
        .Method<&G::UnlockEgg>("UnlockEgg", {"7D136590-0D1D-443B-96A3-9CE650B857D5", "Unlock Egg by Id"}, {"id"})
        .Method<&G::IncreaseExperience>("IncreaseExperience",
                                        {"8C35221D-DB53-43CA-86A5-A0A3E556ECFE", "Increase Experience"}, {"amount"})
        .Method<&G::AddCoins>("AddCoins", {"E2C5D929-06A8-4160-9B2C-A00B5502316E", "Add Coins with Argument"},
                              {"amount"})
        .Method<&G::AddGems>("AddGems", {"28BB9E83-9DD0-4468-83DB-B9C48506934D", "Add Gems with Argument"}, {"amount"});
}

} // namespace game
