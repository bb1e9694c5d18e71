/*
 * Drives the egg machine through an opening, a reveal and redraws, and checks what it charges and
 * shows. The fixture wires an inactive machine to a minimal canvas and swaps its draw step for a
 * counter, so a redraw is seen as draws going up. Each test sets the stored state it needs,
 * activates the machine, then calls its methods in the order that the animations and buttons
 * would. Coins, unlocked types and the tutorial flag live in shared game state, not in the
 * machine, which is why the tests write them directly.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"

#include "game/Ads/QuenAds.h"
#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Markets/EggsGroupDataManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Types/ColorDataController.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/HeadlessFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// The first argument is the number of groups still locked, the second the total. With 14 of 15
// locked, one is bought: 15 - 14 + 2 = 3, out of 15 + 2 = 17. With nothing bought the text is
// empty rather than "2 / 17".
TEST(MoreEggsCounter, CountsBoughtGroupsPlusTwo) {
    EXPECT_EQ(GashaponManager::MoreEggsText(15, 15), "");
    EXPECT_EQ(GashaponManager::MoreEggsText(14, 15), "3 / 17");
    EXPECT_EQ(GashaponManager::MoreEggsText(0, 15), "17 / 17");
}

class Gashapon : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The finished tutorial is the default here because the egg counter stays hidden without
        // this key.
        PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
        auto* canvasGo = GameObject::Create("Canvas");
        cm = canvasGo->AddComponent<CanvasManager>();
        cm->hud.mainUI = GameObject::Create("Hud", canvasGo->transform());
        cm->book.bookMenu = GameObject::Create("Book", canvasGo->transform());
        cm->book.Shop = GameObject::Create("Shop", canvasGo->transform());
        cm->book.Shop->SetActive(false);

        auto* go = GameObject::Create("Gacha");
        // Created inactive so that the labels, the list to hide and the cost are in place before
        // enabling; each test activates it once its own data is ready.
        go->SetActive(false);
        gacha = go->AddComponent<GashaponManager>();
        gacha->moreEggs = GameObject::Create("MoreEggs", go->transform())->AddComponent<engine::CanvasGroup>();
        gacha->eggCount = GameObject::Create("Count", go->transform())->AddComponent<engine::TextLabel>();
        gacha->newEgg = GameObject::Create("New", go->transform())->AddComponent<engine::CanvasGroup>();
        hidden = GameObject::Create("Hidden");
        gacha->hideOnEnable = {hidden};
        gacha->retryCost = 50;
        // Replaces the real draw, so the tests can count redraws without a pet in the scene.
        gacha->setBabyStage = [this] { ++draws; };
    }

    CanvasManager* cm = nullptr;
    GashaponManager* gacha = nullptr;
    GameObject* hidden = nullptr;
    int draws = 0;
};

TEST_F(Gashapon, OpeningShufflesNineDistinctEggsAndHidesTheListedObjects) {
    gacha->gameObject()->SetActive(true);
    // Sorting a copy turns the check into one for a permutation: whatever the shuffle, 0 to 8 must
    // each appear exactly once.
    auto order = gacha->shuffleOrder();
    ASSERT_EQ(order.size(), 9u);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(cm->hud.mainUI->activeSelf());
    EXPECT_FALSE(gacha->isAdBased); // no ad service in the scene
    gacha->DeactivateGasha();       // the end of the exit animation
    EXPECT_FALSE(gacha->gameObject()->activeSelf());
    EXPECT_TRUE(CameraDrag::Locked);
    EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(Gashapon, CoinRedrawChargesOrOpensTheShop) {
    gacha->gameObject()->SetActive(true);
    // 70 coins cover one redraw at 50 and leave 20, which is too little for the second.
    Inventory::AddCoins(70);
    gacha->Retry();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(Inventory::GetCoinCount(), 20);
    EXPECT_FALSE(cm->book.Shop->activeSelf());

    gacha->Retry(); // 20 coins do not pay 50
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(Inventory::GetCoinCount(), 20);
    EXPECT_TRUE(cm->book.Shop->activeSelf());
    EXPECT_TRUE(cm->book.bookMenu->activeSelf());
}

TEST_F(Gashapon, RevealCountsToRetryTimesAndBadgesTypesNeverGrown) {
    // With two as the target, the first AddToCount must leave the badge alone and the second must
    // show it.
    gacha->retryTimes = 2;
    gacha->gameObject()->SetActive(true);
    AxolotlEvolution::SetAxolotlIdentifier(19);
    AxolotlEvolution::SetUnlockedAxolotl(19); // owned as an egg before, never grown
    // The badge depends on the adult colour being locked, not on the type having been owned as an
    // egg, so this key must be absent.
    PlayerPrefs::DeleteKey(ColorDataController::AdultColorLockString + "Pink_Simple");
    gacha->newEgg->alpha = 0.f;
    gacha->AddToCount();
    EXPECT_EQ(gacha->newEgg->alpha, 0.f); // not yet revealed
    gacha->AddToCount();
    EXPECT_EQ(gacha->newEgg->alpha, 1.f);

    // Once type 19 has been grown, the next reveal must take the badge away again rather than
    // leave it from the last one.
    ColorDataController::UnlockAdultColor(19);
    gacha->TriggerGasha();
    EXPECT_EQ(gacha->newEgg->alpha, 0.f);
}

TEST_F(Gashapon, RevealSoundShowsTheCounterAndMarksTheEggRevealed) {
    gacha->gameObject()->SetActive(true);
    EggsGroupDataManager::UnlockEggGroup(3);
    gacha->TriggerGachaSFX();
    EXPECT_EQ(PlayerPrefs::GetInt(GashaponManager::getNewEggKey, 0), 1);
    EXPECT_EQ(gacha->moreEggs->alpha, 1.f);
    EXPECT_TRUE(gacha->moreEggs->interactable);
    // The expected text is worked out from the current locked count, with the same sum as in
    // MoreEggsText, so the test doesn't depend on which groups are open at the start.
    EXPECT_EQ(gacha->eggCount->text, std::to_string(15 - EggsGroupDataManager::LockedGroupCount() + 2) + " / 17");

    PlayerPrefs::DeleteKey("FIRST_TUTORIAL_"); // hidden during the first tutorial
    gacha->ShowMoreEggs();
    EXPECT_EQ(gacha->moreEggs->alpha, 0.f);
    EXPECT_FALSE(gacha->moreEggs->interactable);
}

TEST_F(Gashapon, OneVideoRedrawPerOpeningThenCoins) {
    auto& fakesNow = fakes();
    GameObject::Create("Ads")->AddComponent<QuenAds>(true);
    // The step lets the ad service start before the fake reports success; only then is there an ad
    // to fetch.
    Step();
    fakesNow.ads->FireInitSuccess();
    auto ad = fakesNow.ads->lastAd();
    // The ad must be ready before the machine opens, since the opening decides between the video
    // and the coin price.
    ad->ready = true;
    gacha->adTXT = GameObject::Create("AdText", gacha->transform());
    gacha->priceTXT = GameObject::Create("Price", gacha->transform());

    gacha->gameObject()->SetActive(true);
    ASSERT_TRUE(gacha->isAdBased);
    EXPECT_TRUE(gacha->adTXT->activeSelf());
    EXPECT_FALSE(gacha->priceTXT->activeSelf());

    gacha->Retry();
    ad->FireClosed(); // not watched to the end: nothing is drawn
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(gacha->isAdBased);

    // The fake is made ready again for the second showing; the reward then arrives before the
    // close, and that pair gives exactly one draw.
    ad->ready = true;
    gacha->Retry();
    ad->FireRewarded();
    ad->FireClosed();
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(gacha->isAdBased);
    EXPECT_FALSE(gacha->adTXT->activeSelf());
    EXPECT_TRUE(gacha->priceTXT->activeSelf());

    // The balance is exactly the cost, so ending at 0 shows that this redraw was paid with coins
    // and that equality is enough.
    Inventory::AddCoins(gacha->retryCost);
    gacha->Retry(); // the next one costs coins
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
}

} // namespace
} // namespace game
