/*
 * Draws one catalogue item in a market page, asking the owning market for the lock state and the
 * picture. The slot remembers only the item's id, so Unlocked reflects the catalogue at the time
 * of the call.
 */
#include "game/Markets/MarketSlot.h"

#include "game/Markets/Market.h"

namespace game {

bool MarketSlot::Unlocked() const {
    const Market* m = market.Get();
    return m && id_ >= 0 && id_ < m->Catalogue().total && m->Catalogue().isUnlocked(id_);
}

std::shared_ptr<engine::Sprite> MarketSlot::LockedPicture(int itemId) const {
    const Market* m = market.Get();
    return m ? m->Catalogue().sprite(itemId) : nullptr;
}

void MarketSlot::Draw(int itemId) {
    // Set before Unlocked is called, because that reads id_ and not the argument.
    id_ = itemId;
    const Market* m = market.Get();
    if (!m) return;
    const bool unlocked = Unlocked();
    if (auto* image = picture.Get()) {
        image->gameObject()->SetActive(true);
        image->sprite = unlocked ? m->Catalogue().sprite(itemId) : LockedPicture(itemId);
        image->color = unlocked ? engine::Color::white() : LockedColor;
    }
    if (Lock) Lock->SetActive(!unlocked);
}

void MarketSlot::DrawEmpty() {
    // With -1 the slot counts as locked, and the catalogue is not asked about it.
    id_ = -1;
    if (auto* image = picture.Get()) image->gameObject()->SetActive(false);
    if (Lock) Lock->SetActive(true);
}

// Ignores the id: locked groups share one picture, so the slot does not reveal which eggs are
// inside.
std::shared_ptr<engine::Sprite> EggsGroupMarketSlot::LockedPicture(int) const { return LockedEgg; }

} // namespace game
