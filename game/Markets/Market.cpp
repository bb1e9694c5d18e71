/*
 * Runs the cycle common to the markets: draw a page, turn it, buy a random locked item, reveal it,
 * and draw again. DrawPage rebuilds orderedIds from the catalogue and deals them out to the slots,
 * so lock changes show only after another draw. TryPurchase unlocks and charges at once, then
 * blocks the page and leaves RenablePurchase to end the reveal and redraw. Derived markets change
 * the steps through the virtual hooks.
 */
#include "game/Markets/Market.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/Markets/MarketSlot.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool CanPay(eCurrencyType currency, std::int32_t price) {
    switch (currency) {
    case eCurrencyType::coin: return Inventory::CanUseCoins(price);
    case eCurrencyType::gem: return Inventory::CanUseGems(price);
    case eCurrencyType::free: return true;
    // Real-money prices are not payable here, so such a market takes the not-enough-money path.
    case eCurrencyType::fiat: break;
    }
    return false;
}

} // namespace

void Market::Awake() {}

void Market::Start() { DrawPage(); }

void Market::OnEnable() {
    // A purchase interrupted by closing the page has already unlocked its item: the page comes
    // back unblocked and drawn afresh, so the purchase button is there again.
    Show(raycastBlocker, false);
    ShowReveal(false);
    SetCooking(false);
    DrawPage();
}

// Dots, when present, fix the page count. Otherwise the division rounds up: 36 items at 8 per page
// give (36 + 7) / 8 = 5 pages, the last one holding 4. Having no slots returns 1 early, which
// avoids dividing by zero.
int Market::PageCount() const {
    if (!dots.empty()) return static_cast<int>(dots.size());
    const int perPage = static_cast<int>(slots.size());
    if (perPage == 0) return 1;
    const int listed = Catalogue().total - FirstListed();
    return std::max(1, (listed + perPage - 1) / perPage);
}

int Market::PageStart() const { return PageID * static_cast<int>(slots.size()); }

bool Market::IsBlocked() const { return raycastBlocker && raycastBlocker->activeSelf(); }

void Market::DrawPage() {
    const MarketCatalogue& c = Catalogue();
    // The header is shared, so a market that is not visible must leave it alone.
    if (auto* cm = CanvasManager::instance.Get(); cm && gameObject()->activeInHierarchy())
        cm->ChangeHeadetText(HeaderRow());
    // Two passes put unlocked ids first and locked ones after, each group in rising order: with 0
    // and 3 open out of 5, the list is 0, 3, 1, 2, 4. Buying an item can therefore move others to
    // different slots.
    orderedIds.clear();
    for (int id = FirstListed(); id < c.total; ++id)
        if (c.isUnlocked(id)) orderedIds.push_back(id);
    const bool free = IsFree();
    Show(freeTXT, free);
    Show(priceTXT, !free);
    Show(coinForPrice, !free);
    for (int id = FirstListed(); id < c.total; ++id)
        if (!c.isUnlocked(id)) orderedIds.push_back(id);

    const int start = PageStart();
    const auto& page = PageSlots();
    for (std::size_t i = 0; i < page.size(); ++i) {
        MarketSlot* slot = page[i].Get();
        if (!slot) continue;
        const std::size_t at = static_cast<std::size_t>(start) + i;
        // A negative start would turn into a huge number in the unsigned cast, so it is tested on
        // its own. Slots beyond the list are still drawn, as empty, to wipe what an earlier page
        // left there.
        if (start >= 0 && at < orderedIds.size())
            slot->Draw(orderedIds[at]);
        else
            DrawPastEnd(*slot);
    }
    Show(purchaseButton, c.lockedCount() != 0);
    DrawCircles();
}

void Market::DrawPastEnd(MarketSlot& slot) { slot.DrawEmpty(); }

void Market::DrawCircles() {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (auto* dot = dots[i].Get()) dot->sprite = static_cast<int>(i) == PageID ? SelectedSprite : UnselectedSprite;
    }
}

// Wraps round: with 5 pages, going on from page 4 leads to page 0, and MovePreviousPage goes from
// 0 to 4.
void Market::MoveNextPage() {
    const int pages = PageCount();
    PageID = PageID + 1 >= pages ? 0 : PageID + 1;
    ShowPage();
}

void Market::MovePreviousPage() {
    const int pages = PageCount();
    PageID = PageID - 1 < 0 ? pages - 1 : PageID - 1;
    ShowPage();
}

void Market::ShowPage() { DrawPage(); }

void Market::ShowReveal(bool on) {
    if (revealRoot)
        revealRoot->SetActive(on);
    else if (revealImage)
        revealImage->gameObject()->SetActive(on);
}

void Market::SetCooking(bool cooking) {
    if (auto* chef = ChefAnimator.Get()) chef->SetBool("Cook", cooking);
}

// The checks run before anything is changed, so each false return leaves the catalogue and the
// money untouched. Once the unlock is written the purchase is done, and the rest is only
// presentation.
bool Market::TryPurchase() {
    const MarketCatalogue& c = Catalogue();
    // The button hides when nothing is locked; a press that still arrives draws nothing.
    if (IsBlocked() || c.lockedCount() == 0) return false;
    // Must be read before the unlock, which itself can end the free offer.
    const bool free = IsFree();
    if (!free && !CanPay(currency, price)) {
        gameObject()->SetActive(false);
        if (auto* cm = CanvasManager::instance.Get()) {
            if (cm->book.Shop)
                cm->OpenShop();
            else
                cm->OpenBook(true); // no shop page in this build: back to the index
        }
        return false;
    }
    const int id = c.randomLocked();
    // Guards against the -1 a catalogue gives when nothing is left to draw.
    if (id < 0 || id >= c.total) {
        engine::Log::Warning("Market drew no item (" + std::to_string(id) + ")");
        return false;
    }
    {
        // The unlock and its charge reach the store in one commit: a process killed in between
        // keeps neither, so no item is ever had for nothing and no charge is kept without it.
        engine::PrefsWriteGroup together;
        c.unlock(id);
        if (!free && !Inventory::Spend(currency, price)) engine::Log::Warning("Market purchase could not be charged");
    }
    lastPurchase = id;

    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(PurchaseSound());
    SetCooking(true);
    if (revealImage) revealImage->sprite = c.sprite(id);
    ShowReveal(true);
    Show(purchaseButton, false);
    OnPurchaseStarts();
    StartCoroutine(RenablePurchase());
    // The page is not redrawn until the reveal ends, so the price labels are switched by hand
    // here.
    Show(freeTXT, false);
    Show(priceTXT, true);
    Show(coinForPrice, true);
    Show(raycastBlocker, true);
    return true;
}

// The blocker stays up for both waits, for example 3.25 + 3.5 = 6.75 seconds in the food market.
// Cooking stops between them while the reveal stays visible. The closing DrawPage brings the
// purchase button back if anything is still locked.
engine::Routine Market::RenablePurchase() {
    co_await engine::WaitForSeconds(FirstWait());
    SetCooking(false);
    BetweenWaits();
    co_await engine::WaitForSeconds(SecondWait());
    Show(raycastBlocker, false);
    ShowReveal(false);
    DrawPage();
}

} // namespace game
