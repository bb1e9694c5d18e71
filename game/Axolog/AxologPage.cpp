/*
 * Derives the last page from the room's item count and the gathered slots: 13 items on 6 slots
 * give (13 - 1) / 6 = 2, while 12 items end on page 1. No slots, an invalid room or no items give
 * page 0.
 */
#include "game/Axolog/AxologPage.h"

#include "game/Items/ItemController.h"

namespace game {

int AxologPage::PageLimit() {
    GatherSlots();
    const int n = static_cast<int>(_slots.size());
    if (n == 0 || !ItemController::IsValidItem(0, DisplayRoom)) return 0;
    const int items = ItemController::ItemLimits[static_cast<std::size_t>(DisplayRoom)];
    return items <= 0 ? 0 : (items - 1) / n;
}

} // namespace game
