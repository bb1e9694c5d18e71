/*
 * Maps a page number to a run of item ids and draws them in the cells. The cells are gathered on
 * first need, and their number sets both the ids on a page and the page limit.
 */
#include "game/Items/ItemPage.h"

#include "game/Items/ItemController.h"
#include "game/Items/ItemSlot.h"

namespace game {

void ItemPage::GatherSlots() {
    // Gathers only while the list is empty, so cells added later are not picked up.
    if (!_slots.empty()) return;
    for (ItemSlot* slot : GetComponentsInChildren<ItemSlot>(true)) _slots.emplace_back(slot);
}

int ItemPage::PageLimit() {
    GatherSlots();
    const int n = static_cast<int>(_slots.size());
    if (n == 0 || !ItemController::IsValidItem(0, DisplayRoom)) return 0;
    return ItemController::ItemLimits[static_cast<std::size_t>(DisplayRoom)] / n;
}

void ItemPage::DrawItemsOnPage(int room) {
    DisplayRoom = ItemController::IsValidItem(0, room) ? room : ItemController::CurrentRoom;
    GatherSlots();
    const int n = static_cast<int>(_slots.size());
    const int limit = ItemController::ItemLimits[static_cast<std::size_t>(DisplayRoom)];
    for (int i = 0; i < n; ++i) {
        ItemSlot* slot = _slots[static_cast<std::size_t>(i)].Get();
        // A missing cell is skipped but keeps its index, so the ids of the others do not shift.
        if (!slot) continue;
        // With 16 cells, page 3 covers ids 48 to 63: 48 to 59 are drawn and the last four cells
        // are switched off.
        const int id = PageID * n + i;
        if (id < limit)
            slot->DrawItem(id, DisplayRoom, ItemController::GetSprite(id, ItemController::CurrentRoom));
        else
            slot->DisableSlot();
    }
}

void ItemPage::MoveNextPage() {
    if (++PageID > PageLimit()) PageID = 0;
    DrawItemsOnPage(DisplayRoom);
}

void ItemPage::MovePreviousPage() {
    if (--PageID < 0) PageID = PageLimit();
    DrawItemsOnPage(DisplayRoom);
}

} // namespace game
