#pragma once
// The egg-group market: new axolotl races for new eggs, 20 gems each, the first one free. Its
// pages are objects of their own, each with its slots; a marker sits on the current page's dot.
#include "game/Markets/Market.h"

namespace game {

class GashaponManager;

class EggsGroupMarket : public Market {
public:
    static constexpr std::int32_t EggGroupPrice = 20;
    static inline Ref<EggsGroupMarket> instance;

    struct EggsGroupPage {
        Ref<engine::GameObject> page;
        std::vector<Ref<MarketSlot>> slots;
    };
    std::vector<EggsGroupPage> pages;
    Ref<engine::GameObject> mainPage;
    std::vector<Ref<engine::Transform>> PageNodes;
    Ref<engine::Transform> currentNodeMark;
    Ref<GashaponManager> gashaponMngr;

    EggsGroupMarket();

    const MarketCatalogue& Catalogue() const override;
    Game::rowIds HeaderRow() const override { return Game::rowIds::Market_2; }
    bool IsFree() const override;
    int PageCount() const override { return pages.empty() ? 1 : static_cast<int>(pages.size()); }
    void ChangePage();
    int PageStartOf(int page) const;

protected:
    eSoundClips PurchaseSound() const override { return eSoundClips::pulpoResearch; }
    float FirstWait() const override { return 3.5f; }
    float SecondWait() const override { return 3.f; }
    int FirstListed() const override { return 1; }
    int PageStart() const override { return PageStartOf(PageID); }
    const std::vector<Ref<MarketSlot>>& PageSlots() const override;
    void ShowPage() override;
    void BetweenWaits() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
