/*
 * Builds the rewarded offers as tappable objects in the tank. Tappable makes the sprite with its
 * collider and WorldTap and leaves it hidden; AddOffer puts the offer's component on a second
 * object, hands it the hidden one and routes taps to RedeemAd. The golden cat is wired by hand
 * because one tap must reach two FlyingAd methods. The listeners hold engine handles, so a tap
 * that arrives after the component is gone does nothing.
 */
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"

#include "game/Ads/FlyingAd.h"
#include "game/Ads/MedusadBehaviour.h"
#include "game/Ads/QuenAds.h"
#include "game/Ads/RewardedAd.h"
#include "game/Ads/RewardedXPAD.h"
#include "game/UI/WorldTap.h"

#include "content/art/Icons.h"
#include "content/art/ShopArt.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MainSceneShopLayout.h"
#include "content/scenes/SceneKit.h"

#include <memory>

namespace content::mainscene {
namespace {

namespace S = layout::shop;

// A tappable world object in the tank, hidden until its offer shows it.
GameObject* Tappable(const std::string& name, std::shared_ptr<engine::Sprite> sprite, engine::Vector3 at,
                     std::shared_ptr<engine::Sprite> icon = nullptr) {
    GameObject* go = kit::AddSprite(name, std::move(sprite), at, S::kOfferSortingOrder);
    // The icon is a child one sorting order higher, so it draws over the sprite and hides and
    // shows with it.
    if (icon) kit::AddSprite("Icon", std::move(icon), {0.f, 0.f, -0.01f}, S::kOfferSortingOrder + 1, go->transform());
    go->AddComponent<engine::CircleCollider2D>(S::kOfferRadius);
    go->AddComponent<game::WorldTap>();
    go->SetActive(false);
    return go;
}

template <typename Offer>
Offer* AddOffer(const std::string& name, GameObject* object) {
    // The component sits on an object of its own, because the tappable one starts inactive and the
    // offer has to be running to show it. The object passed in must carry a WorldTap, as those
    // from Tappable do.
    auto* offer = GameObject::Create(name)->AddComponent<Offer>();
    offer->rewardedAdObject = object;
    engine::Handle<Offer> target(offer);
    object->GetComponent<game::WorldTap>()->onTap.AddListener([target] {
        if (auto* o = target.Get()) o->RedeemAd();
    });
    return offer;
}

} // namespace

// The rewarded-video service and what it offers in the tank: the coin bubble, the experience
// bubble and the jellyfish; and the golden cat, a free bonus after a return to the game.
void BuildAdOffers(MainParts&) {
    GameObject::Create("QuenAds")->AddComponent<game::QuenAds>();
    // Both bubbles share this sprite and differ only by icon. Tappable takes the pointer by value,
    // so the move inside it leaves this one valid for the second bubble.
    auto bubble =
        kit::Painted("OfferBubble", S::kOfferSize, S::kOfferSize, [] { return art::PaintBubble(S::kOfferSize); });
    AddOffer<game::RewardedAd>("CoinBubbleAd",
                               Tappable("CoinBubble", bubble, S::kCoinBubble,
                                        kit::Painted("OfferCoin", S::kOfferIconSize, S::kOfferIconSize,
                                                     [] { return art::PaintCoin(S::kOfferIconSize); })));
    AddOffer<game::RewardedXPAD>("XpBubbleAd",
                                 Tappable("XpBubble", bubble, S::kXpBubble,
                                          kit::Painted("OfferStar", S::kOfferIconSize, S::kOfferIconSize,
                                                       [] { return art::PaintStar(S::kOfferIconSize); })));
    AddOffer<game::MedusadBehaviour>(
        "JellyfishAd",
        Tappable("Jellyfish", kit::Painted("Jellyfish", 128, 128, [] { return art::PaintJellyfish(128); }),
                 S::kJellyfish));

    GameObject* cat = Tappable(
        "GoldenCat", kit::Painted("GoldenCat", 128, 128, [] { return art::PaintGoldenCat(128); }), S::kGoldenCat);
    auto* flying = GameObject::Create("FlyingAd")->AddComponent<game::FlyingAd>();
    flying->SceneCatObject = cat;
    engine::Handle<game::FlyingAd> target(flying);
    // One coin a tap first, then the tap counts toward the 150.
    cat->GetComponent<game::WorldTap>()->onTap.AddListener([target] {
        if (auto* f = target.Get()) f->GiveSingleReward();
    });
    cat->GetComponent<game::WorldTap>()->onTap.AddListener([target] {
        if (auto* f = target.Get()) f->GiveReward();
    });
}

} // namespace content::mainscene
