/*
 * Applies the shared payout rule to a streak that the caller owns, so the count lives as long as
 * the caller's variable.
 */
#include "game/MiniGames/MinigameStreak.h"

#include "game/Currency/Inventory.h"

namespace game {

float MinigameStreak::Fill(int streak) {
    switch (streak) {
    case 0: return 0.16f;
    case 1: return 0.368f;
    case 2: return 0.577f;
    case 3: return 0.784f;
    case 4: return 1.0f;
    default: return 0.0f;
    }
}

void MinigameStreak::ShowBar(engine::Image* fill, int streak) {
    if (fill) fill->fillAmount = Fill(streak);
}

bool MinigameStreak::Add(int& streak, engine::Image* fill) {
    if (streak >= payoutAt) {
        streak = 0;
        if (fill) fill->fillAmount = 0.0f;
        Inventory::SpawnCoinSticker();
        return true;
    }
    // The bar is drawn before the count rises: streak 0 shows 0.16 and becomes 1, and streak 3
    // shows 0.784 and becomes 4.
    ShowBar(fill, streak);
    ++streak;
    return false;
}

} // namespace game
