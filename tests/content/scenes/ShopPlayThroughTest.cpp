// A returning player on the real main scene, by touches: the daily gift from the gem dog, the
// shop reached from a sale the player cannot afford, a pearl pack bought on the desktop store's
// Buy/Cancel panel with its flights into the counter, both exchanges, and the coin bubble's ad
// watched to its reward.
#include "engine/platform/DesktopAds.h"
#include "engine/platform/DesktopPurchases.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UiOverlayPresenter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Ads/RewardedAd.h"
#include "game/Currency/Inventory.h"
#include "game/DailyReward/GemDogManager.h"
#include "game/DailyReward/SellSlot.h"
#include "game/Particles/ParticleManager.h"
#include "game/Store/QuenStoreManager.h"
#include "game/Text/LanguageWizard.h"
#include "game/Time/DateEvents.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/FeatureTutorials.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;
using game::Inventory;

class ShopPlayThroughTest : public engine::test::MainSceneFixture {
protected:
    // A player past the first tutorial (the first run's grown pet), on the desktop's own store,
    // ads and panels.
    void ReturningPlayer() {
        ThroughTheSplash();
        engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
        engine::test::MarkFeatureTutorialsSeen();
        Restart();
        using namespace engine::platform;
        Platform::SetOverlays(std::make_shared<UiOverlayPresenter>());
        Platform::SetPurchases(std::make_shared<DesktopPurchases>(
            DesktopPurchases::ParseCatalog(
                R"([{"id": "pearlpack2", "title": "Pearl Pack M", "priceText": "$4.99", "currency": "USD"}])"),
            LoopTimeDelay(), dataDir.path() / "journal.json"));
        Platform::SetAds(std::make_shared<DesktopAds>());
        ThroughTheSplash();
    }

    using MainSceneFixture::ScreenPointOf;
    static Vector2 ScreenPointOf(GameObject* go) {
        EXPECT_NE(go, nullptr);
        if (!go) return {};
        return static_cast<engine::RectTransform*>(go->transform())->worldRect().center();
    }
    static GameObject* Under(const engine::Handle<GameObject>& root, std::string_view path) {
        auto* t = root ? root->transform()->Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    using MainSceneFixture::Tap;
    void Tap(GameObject* go) { TapAt(ScreenPointOf(go)); }
    static bool Active(GameObject* go) { return go && go->activeInHierarchy(); }
    static int FlightsInTheAir() {
        auto* particles = game::ParticleManager::instance.Get();
        int n = 0;
        for (int i = 0; particles && i < particles->transform()->childCount(); ++i)
            n += particles->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(ShopPlayThroughTest, DailyGiftShopPackExchangesAndAnAdOffer) {
    ReturningPlayer();
    auto* canvas = game::CanvasManager::instance.Get();
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(Inventory::GemCount(), 0);
    ASSERT_EQ(Inventory::GoldCount(), 0);

    // The gem dog's first check, 3 s in, puts the badge on its button.
    StepSeconds(3.5);
    GameObject* opener = GameObject::Find("HUD/MainUI/UpperButtons/Pearltle");
    ASSERT_TRUE(Active(opener));
    EXPECT_TRUE(Active(Under(canvas->reveals.pearltle, "Badge")));

    // The daily gift: the first day of the first streak pays one pearl, flown to the counter.
    Tap(opener);
    GameObject* window = canvas->reveals.dailyReward.Get();
    ASSERT_TRUE(Active(window));
    EXPECT_FALSE(Active(Under(canvas->reveals.pearltle, "Badge")));
    GameObject* slot = Under(canvas->reveals.dailyReward, "Window/SellSlot");
    EXPECT_EQ(Under(canvas->reveals.dailyReward, "Window/SellSlot/Cost")->GetComponent<engine::TextLabel>()->text,
              game::LanguageWizard::GetGameText(game::Game::rowIds::General_Free));
    EXPECT_NE(Under(canvas->reveals.dailyReward, "Window/TimeLeft")->GetComponent<engine::TextLabel>()->text.find("h"),
              std::string::npos);
    Tap(slot);
    ASSERT_TRUE(StepUntil([] { return Inventory::GemCount() == 1; }, 120));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SellSlot::totalDailyRewardsKey), 1);

    // The next sale costs coins the player lacks: the shop opens and the dog's window closes.
    EXPECT_EQ(Under(canvas->reveals.dailyReward, "Window/SellSlot/Cost")->GetComponent<engine::TextLabel>()->text,
              "<sprite=0>250");
    Tap(slot);
    EXPECT_FALSE(Active(window));
    ASSERT_TRUE(Active(canvas->book.Shop.Get()));

    // A pack on the desktop store's panel: the price came from the store, Buy pays 50 pearls.
    GameObject* buy = Under(canvas->book.Shop, "Pack1/Buy");
    EXPECT_EQ(Under(canvas->book.Shop, "Pack1/Buy/Label")->GetComponent<engine::TextLabel>()->text, "$4.99");
    Tap(buy);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("PurchaseOverlay") != nullptr; }, 60));
    EXPECT_TRUE(Active(game::QuenStore::QuenStoreManager::instance()->IAPLoading.Get()));
    Tap(GameObject::Find("PurchaseOverlay")->transform()->Find("Card/Button Buy")->gameObject());
    EXPECT_EQ(Inventory::GemCount(), 51);
    EXPECT_FALSE(Active(game::QuenStore::QuenStoreManager::instance()->IAPLoading.Get()));
    ASSERT_TRUE(StepUntil([] { return FlightsInTheAir() >= 3; }, 60));
    ASSERT_TRUE(StepUntil([] { return FlightsInTheAir() == 0; }, 300));
    EXPECT_EQ(Inventory::GemCount(), 51); // the flights showed what was credited
    // The order is kept with the credit, and the store has nothing left unfinished.
    EXPECT_FALSE(engine::PlayerPrefs::GetString(game::QuenStore::QuenStoreManager::creditedOrdersKey).empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::platform::DesktopPurchases>(engine::platform::Platform::purchases())
                    ->unfinished()
                    .empty());

    // Two pearls for coins (flown in), then 500 coins back for a pearl.
    GameObject* toCoins = Under(canvas->book.Shop, "Exchange/GemsToCoins");
    Tap(toCoins);
    Tap(toCoins);
    EXPECT_EQ(Inventory::GemCount(), 49);
    ASSERT_TRUE(StepUntil([] { return Inventory::GoldCount() == 600; }, 300));
    Tap(Under(canvas->book.Shop, "Exchange/CoinsToGems"));
    EXPECT_EQ(Inventory::GoldCount(), 100);
    EXPECT_EQ(Inventory::GemCount(), 50);

    // Back to the tank (the book's close), where the coin bubble waits with an ad loaded.
    canvas->OpenBook(false);
    GameObject* bubble = GameObject::Find("CoinBubble");
    ASSERT_TRUE(StepUntil([&] { return Active(bubble); }, 120));
    TapAt(ScreenPointOfWorld(bubble->transform()->position()));
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("AdOverlay") != nullptr; }, 60));
    ASSERT_TRUE(StepUntil([] { return Inventory::GoldCount() == 200; }, 60 * 7));
    EXPECT_FALSE(Active(bubble));
    Tap(GameObject::Find("AdOverlay")->transform()->Find("Card/Button Close")->gameObject());
    Step(2);
    EXPECT_EQ(GameObject::Find("AdOverlay"), nullptr);
    EXPECT_EQ(Inventory::GoldCount(), 200);
    EXPECT_GT(game::DateEvents::GetDate(game::RewardedAd::key), engine::platform::Platform::trustedClock()->Now());
    StepSeconds(2);
    EXPECT_FALSE(Active(bubble));
}

} // namespace
