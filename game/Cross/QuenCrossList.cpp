/*
 * Fills the rows from two sources: OnEnable takes a catalogue that is already fresh, and the
 * subscription made in Awake takes one that arrives later.
 */
#include "game/Cross/QuenCrossList.h"

#include "engine/scene/GameObject.h"

#include "game/Cross/CrossPromotionState.h"

#include <algorithm>

namespace game {

void QuenCrossList::Awake() {
    gamesSub_ =
        CrossPromotionState::SuccessGamesEvent.Subscribe([this](const std::vector<QuenGame>& games) { Fill(games); });
}

void QuenCrossList::OnEnable() {
    if (auto games = CrossPromotionState::games()) Fill(*games);
}

void QuenCrossList::Fill(const std::vector<QuenGame>& games) {
    // With five rows and three games, rows 0 to 2 are filled and rows 3 and 4 stay as they were.
    const std::size_t n = std::min(items.size(), games.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto* row = items[i].Get();
        // A missing row uses up its game: the next row still shows the game of its own index.
        if (!row) continue;
        row->gameObject()->SetActive(true);
        row->SetGame(games[i]);
    }
    if (n > 0 && emptyNotice) emptyNotice->SetActive(false);
}

} // namespace game
