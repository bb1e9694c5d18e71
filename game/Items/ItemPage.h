#pragma once
// A page of the log book: its cells show items PageID * cells ... on; the pages wrap around.
#include "engine/scene/MonoBehaviour.h"

#include <cstdint>
#include <vector>

namespace game {

class ItemSlot;

class ItemPage : public engine::MonoBehaviour {
public:
    std::int32_t PageID = 0;
    std::int32_t DisplayRoom = 0;
    // Empty: every ItemSlot under the page, inactive ones too, in hierarchy order.
    std::vector<engine::Handle<ItemSlot>> _slots;

    void DrawItemsOnPage(int room);
    void MoveNextPage();
    void MovePreviousPage();
    // The last page number: items / cells, rounded down.
    virtual int PageLimit();

protected:
    void GatherSlots();
};

} // namespace game
