#pragma once
// The streak every minigame shares the rule of: each success fills the bar a step, and the fifth
// success in a row pays one coin sticker from the pet and empties the bar.
#include "engine/ui/Image.h"

namespace game {

struct MinigameStreak {
    static constexpr int payoutAt = 4;

    // The bar's fill for a streak: 0.16, 0.368, 0.577, 0.784, 1, and 0 for anything else.
    static float Fill(int streak);
    static void ShowBar(engine::Image* fill, int streak);
    // Scores one success on the streak; true when it paid the coin sticker.
    static bool Add(int& streak, engine::Image* fill);
};

} // namespace game
