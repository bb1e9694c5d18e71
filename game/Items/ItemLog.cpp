/*
 * Drives the log book through its ItemPage: the page does the paging and draws the cells, then the
 * dots are redrawn from its PageID. Each enabling redraws both, so treasures found since the last
 * showing appear. Taps come back from ItemSlot through the static instance.
 */
#include "game/Items/ItemLog.h"

#include "engine/core/ProcessReset.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Items/ItemController.h"
#include "game/Items/ItemPage.h"
#include "game/Items/ItemSlot.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/Localization/UpdateText.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"ItemLog", [] { ItemLog::instance = nullptr; }};
} // namespace

void ItemLog::OnEnable() {
    // A log enabled while the handle is set does not replace it, so taps keep going to the first
    // one.
    if (!instance) instance = this;
    if (auto* page = mainPage.Get()) page->DrawItemsOnPage(ItemController::CurrentRoom);
    DrawCircles();
}

void ItemLog::DrawCircles() {
    ItemPage* page = mainPage.Get();
    if (!page) return;
    // The limit is the last page number, not a count: with a limit of 3, dots 0 to 3 show and
    // later ones are hidden.
    const int limit = page->PageLimit();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::Image* dot = dots[i].Get();
        if (!dot) continue;
        const int n = static_cast<int>(i);
        dot->sprite = n == page->PageID ? SelectedSprite : UnselectedSprite;
        dot->gameObject()->SetActive(n <= limit);
    }
}

void ItemLog::MovePagesForward() {
    if (auto* page = mainPage.Get()) page->MoveNextPage();
    DrawCircles();
}

void ItemLog::MovePagesBackward() {
    if (auto* page = mainPage.Get()) page->MovePreviousPage();
    DrawCircles();
}

void ItemLog::SelectItem(ItemSlot* slot) {
    // A locked item returns early and leaves the previous selection on display.
    if (!slot || !ItemController::isItemUnlocked(slot->itemID, ItemController::CurrentRoom)) return;
    if (auto* image = selectedRenderer.Get()) {
        image->gameObject()->SetActive(true);
        image->sprite = ItemController::GetSprite(slot->itemID, ItemController::CurrentRoom);
    }
    if (auto* label = selectedDescription.Get())
        UpdateText(*label, LanguageWizard::GetItemDescription(slot->itemID, ItemController::CurrentRoom), 0);
}

} // namespace game
