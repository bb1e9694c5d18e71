#pragma once
// The catalogue's page of treasures: a paged grid of item slots like the log book's, whose pages
// wrap after the last one that holds an item.
#include "game/Items/ItemPage.h"

namespace game {

class AxologPage : public ItemPage {
public:
    // The last page that starts below the room's item count.
    int PageLimit() override;
};

} // namespace game
