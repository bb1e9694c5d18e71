// The tank's ad offers and the golden cat: when they show, their cool-downs on the trusted
// clock, what they pay, and that a reward is paid once.
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Ads/FlyingAd.h"
#include "game/Ads/MedusadBehaviour.h"
#include "game/Ads/QuenAds.h"
#include "game/Ads/RewardedAd.h"
#include "game/Ads/RewardedXPAD.h"
#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Time/DateEvents.h"
#include "game/Time/SongOfTime.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::TimeSpan;
using game::Inventory;

// Sets up what an offer needs to show itself: the first tutorial done, the ad service started and
// an ad ready. Tests then take away one condition at a time.
class AdOffersTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
        Inventory::GetCoinCount();
        ads = GameObject::Create("Ads")->AddComponent<game::QuenAds>();
        // The ad object is created in the first frame, so ad() has nothing to return before this
        // step.
        Step();
        fakes().ads->FireInitSuccess();
        ad()->ready = true;
        // A show would otherwise use up the ready flag, and the second watch in a test would find
        // no ad.
        ad()->readyConsumedByShow = false;
    }
    engine::platform::FakeRewardedAd* ad() { return fakes().ads->lastAd().get(); }

    template <typename Offer>
    Offer* Make(GameObject*& object) {
        object = GameObject::Create("Object");
        object->SetActive(false); // as the scene builds it
        // The offer sits on an object of its own. Were it on the one it hides, it would stop
        // updating with it and could not bring it back.
        auto* offer = GameObject::Create("Offer")->AddComponent<Offer>();
        offer->rewardedAdObject = object;
        return offer;
    }
    // Watches the offer's ad to its reward.
    void Watch(game::AdOffer& offer) {
        offer.RedeemAd();
        ad()->FireRewarded();
        ad()->FireClosed();
    }

    game::QuenAds* ads = nullptr;
};

TEST_F(AdOffersTest, EachOfferHidesForItsCoolDownOnTheTrustedClock) {
    struct Case {
        const char* name;
        TimeSpan coolDown;
    };
    GameObject* coinObject = nullptr;
    GameObject* xpObject = nullptr;
    GameObject* jellyObject = nullptr;
    auto* coin = Make<game::RewardedAd>(coinObject);
    auto* xp = Make<game::RewardedXPAD>(xpObject);
    auto* jelly = Make<game::MedusadBehaviour>(jellyObject);
    // These flags unlock the experience and jelly offers, which stay hidden until their flag has
    // been seen.
    PlayerPrefs::SetInt(game::ExperienceBehaviour::xpAdKey, 1);
    PlayerPrefs::SetInt(game::ExperienceBehaviour::jellyAdKey, 1);
    game::AxolotlEvolution::SetAge(1);
    // Empty experience leaves room in the bar; a full bar would hide the experience offer.
    game::AxolotlEvolution::SetExp(0.f);
    // The jelly offer looks at its conditions every 15 s, so 16 s gives each of the three at least
    // one look.
    StepSeconds(16);
    ASSERT_TRUE(coinObject->activeSelf());
    ASSERT_TRUE(xpObject->activeSelf());
    ASSERT_TRUE(jellyObject->activeSelf());

    const struct {
        game::AdOffer* offer;
        GameObject* object;
        TimeSpan coolDown;
        // Seconds between two looks of the offer at its date. The test waits slightly longer, so
        // that one look surely falls within the wait.
        float checkEvery;
    } rows[] = {
        {coin, coinObject, TimeSpan(1, 0, 0), 0.1f},
        {xp, xpObject, TimeSpan::FromHours(static_cast<double>(1.15f)), 1.f},
        {jelly, jellyObject, TimeSpan(0, 15, 0), 15.f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.offer->rewardedAdKey);
        // Taken before the watch. The trusted clock stands still meanwhile, so the stored date
        // must equal start plus cool-down exactly.
        const engine::DateTime start = fakes().trustedClock->Now();
        Watch(*row.offer);
        EXPECT_FALSE(row.object->activeSelf());
        EXPECT_EQ(game::DateEvents::GetDate(row.offer->rewardedAdKey), start + row.coolDown);
        // The device clock does not count.
        fakes().deviceClock->Advance(TimeSpan(30, 0, 0, 0));
        // One second of the cool-down remains. Frames do not move the trusted clock: the jelly
        // offer gets 15.1 s of frames here and must still be hidden.
        fakes().trustedClock->Advance(row.coolDown - TimeSpan(0, 0, 1));
        StepSeconds(row.checkEvery + 0.1);
        EXPECT_FALSE(row.object->activeSelf());
        // Two seconds on top of the one that was missing puts the clock one second past the date.
        fakes().trustedClock->Advance(TimeSpan(0, 0, 2));
        StepSeconds(row.checkEvery + 0.1);
        EXPECT_TRUE(row.object->activeSelf());
    }
}

TEST_F(AdOffersTest, OffersPayTheirRewardOncePerWatch) {
    GameObject* coinObject = nullptr;
    GameObject* jellyObject = nullptr;
    auto* coin = Make<game::RewardedAd>(coinObject);
    auto* jelly = Make<game::MedusadBehaviour>(jellyObject);
    Step();
    coin->RedeemAd();
    ad()->FireRewarded();
    ad()->FireRewarded(); // the service reports twice
    ad()->FireClosed();
    // The first report pays 100 and ends the wait for a reward, so the second finds nothing to
    // pay.
    EXPECT_EQ(Inventory::GoldCount(), 100);
    // A callback that starts the next ad at once: each watch still pays once.
    auto sub = Inventory::CoinCountChanged().Subscribe([&](int coins) {
        // Runs inside the payment that brings the total to 175, so the next ad is redeemed before
        // the first reward has finished. The test on the total keeps it from starting another at
        // 250.
        if (coins == 100 + 75) jelly->RedeemAd();
    });
    jelly->RedeemAd();
    ad()->FireRewarded();
    EXPECT_EQ(Inventory::GoldCount(), 100 + 75);
    // This wait belongs to the second watch. The offer must end its own wait before it pays; doing
    // so afterwards would wipe the new one, and the second reward would be lost.
    EXPECT_TRUE(jelly->awaitingReward());
    ad()->FireRewarded();
    EXPECT_EQ(Inventory::GoldCount(), 100 + 75 + 75);
    // A reward report that no tap asked for pays nothing.
    coin->SpawnReward();
    EXPECT_EQ(Inventory::GoldCount(), 250);
    // An ad closed without its reward keeps the offer and its date.
    const auto before = game::DateEvents::GetDate(game::RewardedAd::key);
    // Ends the jelly ad, which has paid but is still open, before the coin offer starts its own.
    ad()->FireClosed();
    coin->RedeemAd();
    ad()->FireClosed();
    EXPECT_EQ(game::DateEvents::GetDate(game::RewardedAd::key), before);
}

TEST_F(AdOffersTest, ExperienceBubbleWaitsForItsFlagAndHidesWhileTheBarIsFull) {
    GameObject* object = nullptr;
    Make<game::RewardedXPAD>(object);
    game::AxolotlEvolution::SetAge(1);
    game::AxolotlEvolution::SetExp(0.f);
    // The experience offer checks once a second, so five seconds prove that it is the missing
    // flag, not a missed check, that keeps it hidden.
    StepSeconds(5);
    EXPECT_FALSE(object->activeSelf()); // the pet was never a child
    PlayerPrefs::SetInt(game::ExperienceBehaviour::xpAdKey, 1);
    StepSeconds(2.2);
    EXPECT_TRUE(object->activeSelf());
    // Far more than the bar holds at age 1, so it counts as full.
    game::AxolotlEvolution::SetExp(1000.f);
    StepSeconds(1.2);
    EXPECT_FALSE(object->activeSelf());
    // Once seen, the flag is not read again.
    PlayerPrefs::DeleteKey(game::ExperienceBehaviour::xpAdKey);
    game::AxolotlEvolution::SetExp(0.f);
    StepSeconds(1.2);
    EXPECT_TRUE(object->activeSelf());
    // No ad loaded: it hides.
    ad()->ready = false;
    StepSeconds(1.2);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(AdOffersTest, NoOfferDuringTheFirstTutorial) {
    // Undoes what the fixture stored, and does so before the offer exists, so the offer never sees
    // a finished tutorial.
    PlayerPrefs::DeleteKey(game::TutorialManager::firstTutorialKey);
    GameObject* object = nullptr;
    Make<game::RewardedAd>(object);
    StepSeconds(1);
    EXPECT_FALSE(object->activeSelf());
}

// Needs no ad component, since the cat pays for taps directly. It appears on a resume event if its
// stored date has passed on the trusted clock.
class GoldenCatTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Inventory::GetCoinCount();
        cat = GameObject::Create("Cat");
        cat->SetActive(false);
        flying = GameObject::Create("FlyingAd")->AddComponent<game::FlyingAd>();
        flying->SceneCatObject = cat;
        Step();
    }
    void Resume() {
        // The event carries the device time, yet the tests move the trusted clock alone to make
        // the cat due.
        game::SongOfTime::OnResume().Invoke(fakes().deviceClock->Now());
        Step();
    }
    // One tap makes both calls, and together they pay a single coin.
    void Tap() {
        flying->GiveSingleReward();
        flying->GiveReward();
    }
    GameObject* cat = nullptr;
    game::FlyingAd* flying = nullptr;
};

TEST_F(GoldenCatTest, FirstResumeOnlySchedulesThenTheCatComesTwelveHoursLater) {
    const auto start = fakes().trustedClock->Now();
    Resume();
    EXPECT_FALSE(cat->activeSelf());
    // With no date stored, a resume writes one twelve hours ahead and shows nothing.
    EXPECT_EQ(game::DateEvents::GetDate(game::FlyingAd::GoldenCatKey), start + TimeSpan(12, 0, 0));
    fakes().trustedClock->Advance(TimeSpan(11, 59, 0));
    Resume();
    EXPECT_FALSE(cat->activeSelf());
    // 11:59 + 0:02 = 12:01, one minute past the date.
    fakes().trustedClock->Advance(TimeSpan(0, 2, 0));
    Resume();
    EXPECT_TRUE(cat->activeSelf());
    // Untapped, it waits; its next date is set only by the first tap.
    StepSeconds(30);
    EXPECT_TRUE(cat->activeSelf());
    EXPECT_EQ(game::DateEvents::GetDate(game::FlyingAd::GoldenCatKey), start + TimeSpan(12, 0, 0));
    const auto tapped = fakes().trustedClock->Now();
    Tap();
    EXPECT_EQ(game::DateEvents::GetDate(game::FlyingAd::GoldenCatKey), tapped + TimeSpan(12, 0, 0));
}

TEST_F(GoldenCatTest, SevenSecondsOfTapsAtMostOneHundredFiftyCoins) {
    // A date one second in the past makes the cat due at once, without the scheduling resume.
    game::DateEvents::UpdateDatePair(game::FlyingAd::GoldenCatKey, fakes().trustedClock->Now() - TimeSpan(0, 0, 1));
    Resume();
    ASSERT_TRUE(cat->activeSelf());
    // 200 tries are more than the cap of 150, and no frame runs inside the loop, so it is the cap
    // and not the seven seconds that sends the cat away.
    for (int i = 0; i < 200 && cat->activeSelf(); ++i) Tap();
    EXPECT_EQ(Inventory::GoldCount(), 150);
    EXPECT_FALSE(cat->activeSelf());

    // The next appearance: the rush ends seven seconds after the first tap.
    fakes().trustedClock->Advance(TimeSpan(12, 0, 1));
    Resume();
    ASSERT_TRUE(cat->activeSelf());
    Tap();
    StepSeconds(6.9);
    EXPECT_TRUE(cat->activeSelf());
    // A tap at 6.9 s still pays but does not extend the rush, which is over by 6.9 + 0.2 = 7.1 s.
    Tap();
    StepSeconds(0.2);
    EXPECT_FALSE(cat->activeSelf());
    // The cap applies per appearance: 150 from the first rush plus two taps in this one.
    EXPECT_EQ(Inventory::GoldCount(), 152);
}

} // namespace
