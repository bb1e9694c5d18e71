// The game's cheats: commands handed to the promotional-code console once it exists, ids
// range-checked first, and coins and gems paid.
#include "engine/prefs/PlayerPrefs.h"

#include "game/Cheats/InGameCheatDefinitions.h"
#include "game/Currency/Inventory.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using game::InGameCheatDefinitions;

// Adds nothing to the headless fixture, whose fake dialogs record the toasts that these tests
// read.
class InGameCheatsTest : public engine::test::HeadlessTest {};

TEST_F(InGameCheatsTest, CommandsReachTheConsoleAndIdsAreRangeChecked) {
    // With no interpreter set the command is dropped and a toast explains why. It is not kept for
    // later, as the list of sent commands below has no entry for the hats.
    InGameCheatDefinitions::UnlockAllHats();
    ASSERT_EQ(fakes().dialogs->toasts.size(), 1u);
    EXPECT_EQ(fakes().dialogs->toasts[0].text, "The promotional-code console is not built yet");

    std::vector<std::string> sent;
    InGameCheatDefinitions::promoCodeInterpreter = [&](const std::string& c) { sent.push_back(c); };
    InGameCheatDefinitions::UnlockAllAxolotls();
    InGameCheatDefinitions::DeleteAllPreferences();
    // Ids count from zero, so each limit is tried with the last valid id and the one after it: 50
    // passes and 51 does not. The same holds for treasure at 59 and 60 and for hats at 44 and 45.
    InGameCheatDefinitions::UnlockAxolotl(50);
    InGameCheatDefinitions::UnlockAxolotl(51);
    InGameCheatDefinitions::UnlockAxolotl(-1);
    InGameCheatDefinitions::UnlockTreasure(59);
    InGameCheatDefinitions::UnlockTreasure(60);
    InGameCheatDefinitions::UnlockHat(44);
    InGameCheatDefinitions::UnlockHat(45);
    InGameCheatDefinitions::UnlockFood(36);
    InGameCheatDefinitions::UnlockRace(14);
    InGameCheatDefinitions::UnlockDecoration(123); // the count is not known yet
    // From here on 20 decorations exist with ids 0 to 19, so 20 is refused, while 123 went through
    // earlier unchecked.
    InGameCheatDefinitions::decorationCount = [] { return 20; };
    InGameCheatDefinitions::UnlockDecoration(20);
    InGameCheatDefinitions::UnlockEgg(3);
    // An amount and not an id, so a negative value is passed on unchanged.
    InGameCheatDefinitions::IncreaseExperience(-5);
    const std::vector<std::string> expected{":GetPet",  ":Nuking",   "_Pet.50", "_LootItem.59", "_Cap.44",
                                            "_Kind.14", "_Orna.123", "_Ovo.3",  "_Lvl.-5"};
    EXPECT_EQ(sent, expected);
    // Still the latest toast, because the egg and experience commands after it were accepted
    // silently.
    EXPECT_EQ(fakes().dialogs->toasts.back().text, "Decoration id out of range: 20");
}

TEST_F(InGameCheatsTest, CoinsAndGemsArePaidWithoutAFlightToShow) {
    // The balances are compared with their starting values, and no frame is stepped before the
    // check, so the payment must be made within the call itself. The added zero must change
    // nothing.
    const int coins = game::Inventory::GetCoinCount(), gems = game::Inventory::GetGemCount();
    InGameCheatDefinitions::AddCoins(250);
    InGameCheatDefinitions::AddGems(7);
    InGameCheatDefinitions::AddCoins(0);
    EXPECT_EQ(game::Inventory::GetCoinCount(), coins + 250);
    EXPECT_EQ(game::Inventory::GetGemCount(), gems + 7);
}

} // namespace
