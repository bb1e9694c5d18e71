/*
 * Builds the shop page of the book and the overlay for a running purchase. BuildShop registers the
 * currency icons, creates the store manager with its hidden loading overlay, then fills an
 * inactive page with three packs, a special deal and a pearl and coin exchange. Packs and deal are
 * tied to the store by a product index, which selects both the payout shown and the product
 * bought. The exchange goes through game::GemShop on its own object instead.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include "game/Store/GemShop.h"
#include "game/Store/QuenStoreManager.h"
#include "game/Store/StorePayouts.h"
#include "game/Store/StoreProduct.h"
#include "game/Store/StoreUI.h"

#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/art/ShopArt.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MainSceneShopLayout.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopWidgets.h"

#include <string>

namespace content::mainscene {
namespace {

using engine::Vector2;
namespace S = layout::shop;

std::string Amount(const game::StorePayout& payout) {
    // Sprite 1 stands for pearls and sprite 0 for coins. The coin part is left out at zero: 50
    // pearls alone give "<sprite=1>50", and with 200 coins "  <sprite=0>200" follows.
    std::string text = "<sprite=1>" + std::to_string(payout.gems);
    if (payout.coins > 0) text += "  <sprite=0>" + std::to_string(payout.coins);
    return text;
}

// The three pearl packs: a heap of pearls, how many, and the price to buy them.
void BuildPacks(Transform* page) {
    for (int i = 0; i < 3; ++i) {
        // The middle pack sits at x = 0 and the others at -162 and 162; with cards 150 wide, that
        // leaves gaps of 12.
        const Vector2 at{(static_cast<float>(i) - 1.f) * S::kPackStep, S::kPacksY};
        GameObject* card = shopkit::Card("Pack" + std::to_string(i), page, {{0.5f, 0.5f}, at, S::kPackSize});
        kit::AddImage(
            kit::Panel("Picture", card->transform(), S::kPackPicture),
            kit::Painted("PearlPack" + std::to_string(i), 128, 128, [i] { return art::PaintGemPile(128, i + 1); }));
        shopkit::IconLabel("Amount", card->transform(), S::kPackAmount, Amount(game::StorePayouts::ForIndex(i)),
                           S::kAmountTextSize);
        // The index has to be the one used for the amount above, or the card would promise one
        // payout and sell another.
        shopkit::ProductButton("Buy", card->transform(), S::kPackPrice, i, S::kPriceTextSize);
    }
}

// The special deal: pearls and coins together.
void BuildSpecialDeal(Transform* page) {
    // Follows the pack indices 0 to 2 in the same numbering, so a fourth pack would collide with
    // it.
    constexpr int kSpecialDeal = 3;
    GameObject* card = shopkit::Card("SpecialDeal", page, S::kDeal);
    kit::AddImage(kit::Panel("Picture", card->transform(), S::kDealPicture), kit::Painted("DealGift", 128, 128, [] {
                      return art::PaintGift(128, art::Palette::Aquarium().coral);
                  }));
    shopkit::IconLabel("Amount", card->transform(), S::kDealAmount, Amount(game::StorePayouts::ForIndex(kSpecialDeal)),
                       S::kAmountTextSize);
    shopkit::ProductButton("Buy", card->transform(), S::kDealPrice, kSpecialDeal, S::kPriceTextSize);
}

// The exchange: one pearl for coins, coins for a pearl.
void BuildExchange(Transform* page) {
    GameObject* exchange = kit::Fill("Exchange", page);
    auto* shop = exchange->AddComponent<game::GemShop>();
    engine::Handle<game::GemShop> target(shop);
    // Each direction has its own constant, coinsForAGem here and coinsPerGem below, so the two
    // rates can differ and the labels follow them.
    auto* toCoins = shopkit::TextButton("GemsToCoins", exchange->transform(), S::kGemsToCoins,
                                        "<sprite=1>1 = <sprite=0>" + std::to_string(game::GemShop::coinsForAGem),
                                        S::kExchangeTextSize);
    toCoins->onClick.AddListener([target] {
        if (auto* s = target.Get()) s->ChangeGemsToCoins();
    });
    auto* toGems = shopkit::TextButton("CoinsToGems", exchange->transform(), S::kCoinsToGems,
                                       "<sprite=0>" + std::to_string(game::GemShop::coinsPerGem) + " = <sprite=1>1",
                                       S::kExchangeTextSize);
    toGems->onClick.AddListener([target] {
        if (auto* s = target.Get()) s->ChangeCoinsToGems();
    });
}

// What shows while the store works on a purchase.
GameObject* BuildLoading() {
    GameObject* canvas = kit::RootCanvas("StoreLoadingCanvas", S::kOverlaySortingOrder);
    GameObject* overlay = kit::Fill("IAPLoading", canvas->transform());
    kit::AddImage(overlay, nullptr, S::kDim, true);
    GameObject* box = shopkit::Card("Box", overlay->transform(), S::kLoadingBox);
    shopkit::IconLabel("Label", box->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, S::kLoadingBox.size}, "<sprite=1> . . .",
                       S::kTitleTextSize);
    // The overlay is what gets hidden and returned; its canvas stays active, so activating the
    // overlay is enough to show it.
    overlay->SetActive(false);
    return overlay;
}

} // namespace

// The in-app store and the book's shop page: the packs, the special deal and the exchange.
void BuildShop(MainParts& parts) {
    // Comes before the labels are built, because the loading box, the amounts and the exchange
    // buttons use sprite tags for the currencies.
    shopkit::RegisterCurrencyIcons();
    auto* manager = GameObject::Create("QuenStoreManager")->AddComponent<game::QuenStore::QuenStoreManager>();
    manager->IAPLoading = BuildLoading();

    GameObject* page = kit::Fill("Shop", parts.bookPages);
    page->SetActive(false);
    page->AddComponent<game::StoreUI>();
    BuildPacks(page->transform());
    BuildSpecialDeal(page->transform());
    BuildExchange(page->transform());

    auto* canvas = parts.canvas.Get();
    // Shop and shop are two separate members of the book; both have to point at this page.
    canvas->book.Shop = page;
    canvas->book.shop = page;
}

} // namespace content::mainscene
