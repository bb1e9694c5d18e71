/*
 * Feeds the shared market flow with the egg groups as its catalogue, a gem price, and pages that
 * are separate objects with their own slot lists. A page turn goes through ShowPage, which first
 * swaps the visible page object and then fills its slots with DrawPage. PageStartOf and PageSlots
 * must describe the same page, because DrawPage pairs slot i with the ordered id at start + i.
 */
#include "game/Markets/EggsGroupMarket.h"

#include "engine/core/ProcessReset.h"

#include "game/Gacha/GashaponManager.h"
#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/MarketSlot.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"EggsGroupMarket", [] { EggsGroupMarket::instance = nullptr; }};

const MarketCatalogue kEggs{EggsGroupDataManager::TotalGroups,           &EggsGroupDataManager::isEggUnlocked,
                            &EggsGroupDataManager::UnlockEggGroup,       &EggsGroupDataManager::LockedGroupCount,
                            &EggsGroupDataManager::GetRandomLockedGroup, &EggsGroupDataManager::GetSprite};

const std::vector<engine::Handle<MarketSlot>> kNoSlots;

} // namespace

EggsGroupMarket::EggsGroupMarket() {
    price = EggGroupPrice;
    currency = eCurrencyType::gem;
}

const MarketCatalogue& EggsGroupMarket::Catalogue() const { return kEggs; }

// The scan begins at 1, like FirstListed, so group 0 being open does not end the free offer; one
// other open group does.
bool EggsGroupMarket::IsFree() const {
    for (int id = 1; id < EggsGroupDataManager::TotalGroups; ++id)
        if (EggsGroupDataManager::isEggUnlocked(id)) return false;
    return true;
}

// Counts on the earlier pages being equally long, since it multiplies by the size of the page just
// before. With 6 slots on each, page 2 starts at index 12. Page 0 and numbers out of range start
// at 0.
int EggsGroupMarket::PageStartOf(int page) const {
    if (page <= 0 || page >= static_cast<int>(pages.size())) return 0;
    return page * static_cast<int>(pages[static_cast<std::size_t>(page - 1)].slots.size());
}

const std::vector<engine::Handle<MarketSlot>>& EggsGroupMarket::PageSlots() const {
    if (PageID < 0 || PageID >= static_cast<int>(pages.size())) return kNoSlots;
    return pages[static_cast<std::size_t>(PageID)].slots;
}

void EggsGroupMarket::Awake() {
    if (!instance) instance = this;
}

void EggsGroupMarket::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void EggsGroupMarket::Start() { ChangePage(); }

void EggsGroupMarket::ChangePage() {
    // The old page must be hidden before mainPage is overwritten, or nothing would still point to
    // it and both pages would show.
    if (mainPage) mainPage->SetActive(false);
    if (PageID >= 0 && PageID < static_cast<int>(pages.size())) {
        mainPage = pages[static_cast<std::size_t>(PageID)].page;
        if (mainPage) mainPage->SetActive(true);
    }
    if (auto* mark = currentNodeMark.Get(); mark && PageID >= 0 && PageID < static_cast<int>(PageNodes.size())) {
        if (auto* node = PageNodes[static_cast<std::size_t>(PageID)].Get()) {
            mark->SetParent(node, false);
            // Zero local position centres the marker on its new parent dot.
            mark->SetLocalPosition({0.f, 0.f, 0.f});
        }
    }
}

void EggsGroupMarket::ShowPage() {
    ChangePage();
    DrawPage();
}

void EggsGroupMarket::BetweenWaits() {
    if (auto* gacha = gashaponMngr.Get()) gacha->ShowMoreEggs();
}

} // namespace game
