#pragma once
// One market page of the book: the catalogue as pages of slots (unlocked items first), page
// dots, and one purchase button that draws a random locked item, unlocks it, shows it while
// the chef cooks, and blocks the page for a few seconds. The first item is free; without the
// money the market closes and the shop opens. The egg-group, food and hat markets derive from it.
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include "game/Audio/eSoundClips.h"
#include "game/Currency/eCurrencyType.h"
#include "game/Text/Game.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class MarketSlot;

// What a market sells: the catalogue's operations (Part of the market catalogues).
struct MarketCatalogue {
    int total = 0;
    bool (*isUnlocked)(int) = nullptr;
    void (*unlock)(int) = nullptr;
    int (*lockedCount)() = nullptr;
    int (*randomLocked)() = nullptr;
    std::shared_ptr<engine::Sprite> (*sprite)(int) = nullptr;
};

class Market : public engine::MonoBehaviour {
public:
    template <typename T>
    using Ref = engine::Handle<T>;

    std::int32_t price = 0;
    eCurrencyType currency = eCurrencyType::coin;
    // The ids in display order, rebuilt by every page draw.
    std::vector<int> orderedIds;
    int PageID = 0;
    std::vector<Ref<MarketSlot>> slots;
    Ref<engine::GameObject> purchaseButton;
    Ref<engine::Image> revealImage;
    // What a purchase shows around the reveal image (its own object when unset).
    Ref<engine::GameObject> revealRoot;
    Ref<engine::Animator> ChefAnimator;
    Ref<engine::GameObject> freeTXT;
    Ref<engine::GameObject> priceTXT;
    Ref<engine::GameObject> coinForPrice;
    Ref<engine::GameObject> raycastBlocker;
    // The page indicator's dots (food and hat markets).
    std::vector<Ref<engine::Image>> dots;
    std::shared_ptr<engine::Sprite> SelectedSprite;
    std::shared_ptr<engine::Sprite> UnselectedSprite;
    // The item the last purchase unlocked, -1 before any.
    int lastPurchase = -1;

    virtual const MarketCatalogue& Catalogue() const = 0;
    virtual Game::rowIds HeaderRow() const = 0;
    // Whether the next purchase costs nothing.
    virtual bool IsFree() const = 0;

    void DrawPage();
    // The purchase button: false when nothing was bought (nothing locked, or not enough money).
    bool TryPurchase();
    void MoveNextPage();
    void MovePreviousPage();
    void DrawCircles();
    virtual int PageCount() const;
    bool IsBlocked() const;

protected:
    virtual eSoundClips PurchaseSound() const = 0;
    virtual float FirstWait() const = 0;
    virtual float SecondWait() const = 0;
    // The first id the ordered list holds (the egg market never lists group 0).
    virtual int FirstListed() const { return 0; }
    virtual int PageStart() const;
    // After the page number changed.
    virtual void ShowPage();
    virtual void OnPurchaseStarts() {}
    virtual void BetweenWaits() {}
    // Which slots the current page draws (the egg market's pages each have their own).
    virtual const std::vector<Ref<MarketSlot>>& PageSlots() const { return slots; }
    virtual void DrawPastEnd(MarketSlot& slot);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    engine::Routine RenablePurchase();
    void SetCooking(bool cooking);
    void ShowReveal(bool on);
};

} // namespace game
