/*
 * Lays out the index buttons in entry order; place advances only for a shown button, so hidden
 * ones leave no gap.
 */
#include "game/UI/BookIndex.h"

#include "engine/ui/RectTransform.h"

namespace game {

void BookIndex::Refresh() {
    std::size_t place = 0;
    for (const Entry& e : entries) {
        engine::GameObject* button = e.button.Get();
        if (!button) continue;
        // No predicate means available. With 3 places and 4 available entries, the fourth button
        // is hidden.
        const bool shown = place < places.size() && (!e.available || e.available());
        button->SetActive(shown);
        if (!shown) continue;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(button->transform())) rt->anchoredPosition = places[place];
        ++place;
    }
}

int BookIndex::ShownCount() const {
    int n = 0;
    for (const Entry& e : entries)
        if (e.button && e.button->activeSelf()) ++n;
    return n;
}

} // namespace game
