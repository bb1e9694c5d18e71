#pragma once
// What one press of the back key does on the main screen.

namespace game {

enum class eBackAction {
    CloseEndGameTank,    // the end-game tank's close button is pressed
    CloseBook,           // the book closes
    ReturnToBookIndex,   // the book goes back to its index
    ReturnToAxologIndex, // the catalogue goes back to its index
    PressTreasureClose,  // the treasure cove's close button is pressed
    ExitChestReveal,
    ExitBubbles,
    ExitDance,
    ExitBall,
    FinishFeeding,
    HideDailyReward,
    ShowEvolution,
    CloseCodex,
    HideItemDescription,
    KeepNewEgg, // the new-egg screen swallows the key
    HideExitPopup,
    ShowExitPopup,
    Nothing,
};

} // namespace game
