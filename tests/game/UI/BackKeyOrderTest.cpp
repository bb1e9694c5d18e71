/*
 * Checks which action the back key picks when several screens are open at once. The choice is made
 * by CloseApp::ChooseAction from a plain BackKeyState, so no scene or UI object is needed. Each
 * table row raises some flags on a fresh state and names the one action expected; the single
 * parameterised test runs once per row. Taken together, the rows pin down the order of the rules,
 * so moving a rule in ChooseAction should make at least one row fail.
 */
#include "game/UI/Switchboard/CloseApp.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace game {
namespace {

using A = eBackAction;

// One row of the table. To cover a new rule, raise its own flag plus the flags of rules that must
// lose to it: the row for the book index also raises shop and newEgg, yet still expects CloseBook.
struct Case {
    std::string name;
    // Changes a state whose flags are otherwise at their defaults, so a row lists just what is
    // open. The first row raises nothing and expects the exit popup to be shown.
    std::function<void(BackKeyState&)> show;
    A expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case. Without it a
// failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BackKeyOrder : public ::testing::TestWithParam<Case> {};

// Some rows test a rule that must not match. A treasure cove without its close button, or a codex
// that cannot close yet, has to fall through to the rules below and, with nothing else open, end
// at the exit popup.
TEST_P(BackKeyOrder, FirstMatchingRuleDecides) {
    // A new state for each row, so flags cannot leak from one case into the next.
    BackKeyState s;
    GetParam().show(s);
    EXPECT_EQ(CloseApp::ChooseAction(s), GetParam().expected);
}

// Each case shows a screen together with everything the rules below it would react to, so a
// rule tested too late picks the wrong action.
const Case kCases[] = {
    {"BareMainScreenAsksToLeave", [](BackKeyState&) {}, A::ShowExitPopup},
    {"ExitPopupHides", [](BackKeyState& s) { s.exitPopup = true; }, A::HideExitPopup},
    {"EvolutionOverlayWithoutExitButtonSwallows", [](BackKeyState& s) { s.evolutionOverlay = true; }, A::Nothing},
    {"NewEggSwallowsEvenOverExitPopup", [](BackKeyState& s) { s.newEgg = s.exitPopup = true; }, A::KeepNewEgg},
    {"BookIndexClosesBook",
     [](BackKeyState& s) { s.bookIndex = s.shop = s.axologPage = s.foodMarket = s.newEgg = true; }, A::CloseBook},
    {"ShopReturnsToIndex", [](BackKeyState& s) { s.shop = s.axologPage = s.foodMenu = true; }, A::ReturnToBookIndex},
    {"CatalogueIndexReturnsToBookIndex", [](BackKeyState& s) { s.axologIndex = s.axologPage = true; },
     A::ReturnToBookIndex},
    {"SingleAxolotlReturnsToCatalogue", [](BackKeyState& s) { s.axologPage = s.settings = true; },
     A::ReturnToAxologIndex},
    {"SettingsReturnToIndex", [](BackKeyState& s) { s.settings = s.treasureCove = s.treasureCloseButton = true; },
     A::ReturnToBookIndex},
    {"EggMarket", [](BackKeyState& s) { s.eggMarket = true; }, A::ReturnToBookIndex},
    {"HatMarket", [](BackKeyState& s) { s.hatMarket = true; }, A::ReturnToBookIndex},
    {"FoodMarket", [](BackKeyState& s) { s.foodMarket = s.dailyReward = true; }, A::ReturnToBookIndex},
    {"ItemsLog", [](BackKeyState& s) { s.itemsLog = true; }, A::ReturnToBookIndex},
    {"HabitatsReturnToIndex", [](BackKeyState& s) { s.habitats = s.codex = s.codexCanClose = true; },
     A::ReturnToBookIndex},
    {"TreasureCoveClosesByItsButton",
     [](BackKeyState& s) { s.treasureCove = s.treasureCloseButton = s.chestRevealFinished = true; },
     A::PressTreasureClose},
    {"TreasureCoveWithDescriptionHidesDescription",
     [](BackKeyState& s) { s.treasureCove = s.treasureCloseButton = s.itemDescription = true; },
     A::HideItemDescription},
    {"TreasureCoveWithoutCloseButtonFallsThrough", [](BackKeyState& s) { s.treasureCove = true; }, A::ShowExitPopup},
    {"FinishedChestRevealExits", [](BackKeyState& s) { s.chestRevealFinished = s.minigameBubbles = true; },
     A::ExitChestReveal},
    {"BubblesBeforeDanceAndBall", [](BackKeyState& s) { s.minigameBubbles = s.minigameDance = s.minigameBall = true; },
     A::ExitBubbles},
    {"DanceBeforeBall", [](BackKeyState& s) { s.minigameDance = s.minigameBall = true; }, A::ExitDance},
    {"Ball", [](BackKeyState& s) { s.minigameBall = s.foodMenu = true; }, A::ExitBall},
    {"FoodMenuFinishesFeeding", [](BackKeyState& s) { s.foodMenu = s.dailyReward = true; }, A::FinishFeeding},
    {"DailyRewardHides", [](BackKeyState& s) { s.dailyReward = s.evolutionExitButton = true; }, A::HideDailyReward},
    {"EvolutionExitButtonShowsEvolution",
     [](BackKeyState& s) { s.evolutionExitButton = s.evolutionOverlay = s.codex = s.codexCanClose = true; },
     A::ShowEvolution},
    {"CodexClosesOnceItMay", [](BackKeyState& s) { s.codex = s.codexCanClose = s.itemDescription = true; },
     A::CloseCodex},
    {"CodexNotReadyFallsThroughToDescription", [](BackKeyState& s) { s.codex = s.itemDescription = true; },
     A::HideItemDescription},
    {"CodexNotReadyFallsThroughToExitPopup", [](BackKeyState& s) { s.codex = true; }, A::ShowExitPopup},
    {"DescriptionBeforeNewEgg", [](BackKeyState& s) { s.itemDescription = s.newEgg = true; }, A::HideItemDescription},
    {"EndGameTankOverTheCatalogueClosesFirst",
     [](BackKeyState& s) { s.endGameTank = s.axologIndex = s.bookIndex = true; }, A::CloseEndGameTank},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits; GoogleTest rejects spaces and dashes there.
INSTANTIATE_TEST_SUITE_P(PageStates, BackKeyOrder, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

} // namespace
} // namespace game
