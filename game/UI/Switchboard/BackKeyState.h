#pragma once
// What the back key looks at: which screens of the main canvas are showing (active in the
// hierarchy) and the two readiness flags of the reveals. CloseApp reads it from the scene each
// time the key goes down, so the choice itself stays a plain function of these values.

namespace game {

struct BackKeyState {
    bool endGameTank = false;
    bool bookIndex = false;
    bool shop = false;
    bool axologIndex = false;
    bool axologPage = false;
    bool settings = false;
    bool eggMarket = false;
    bool hatMarket = false;
    bool foodMarket = false;
    bool itemsLog = false;
    bool habitats = false;
    bool treasureCove = false;
    bool treasureCloseButton = false;
    bool itemDescription = false;
    bool chestRevealFinished = false;
    bool minigameBubbles = false;
    bool minigameDance = false;
    bool minigameBall = false;
    bool foodMenu = false;
    bool dailyReward = false;
    bool evolutionExitButton = false;
    bool codex = false;
    bool codexCanClose = false;
    bool newEgg = false;
    bool exitPopup = false;
    bool evolutionOverlay = false;
    bool moreGames = false;
};

} // namespace game
