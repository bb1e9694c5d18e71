/*
 * Drives the rewarded-ad wrapper against a fake ad service whose events the tests fire by hand.
 * Creating the component sends the privacy settings and starts the service, the first frame makes
 * the ad object, and once both the service and that object are up the ad is loaded. A show saves
 * the volume, mutes the game and keeps the caller's callback. Reward and close then arrive as
 * separate events in either order: the reward pays once, and the close restores the sound.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/Core/Settings.h"

#include "game/Ads/QuenAds.h"

#include "support/HeadlessFixture.h"

using engine::AudioListener;
using engine::PlayerPrefs;
using game::e_TypeOfReward;
using game::QuenAds;

namespace {

class QuenAdsTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The fakes must be in place before a wrapper is created, because its creation already
        // calls the service.
        fakes = engine::platform::Platform::UseFakes();
    }
    // The flag is handed on to the component; false builds a wrapper that is switched off.
    QuenAds* Create(bool enabled = true) {
        auto* go = engine::GameObject::Create("Ads");
        auto* ads = go->AddComponent<QuenAds>(enabled);
        Step(); // Start creates the ad object
        return ads;
    }
    // Brings the service up with an ad loaded.
    QuenAds* CreateReady() {
        auto* ads = Create();
        fakes.ads->FireInitSuccess();
        // Starting the service requests a load, but the fake does not finish it by itself, so the
        // test declares the ad loaded.
        ad()->ready = true;
        return ads;
    }
    // Null until a frame has run after creation. The pointer does not own the ad, so a test that
    // outlives the wrapper has to hold lastAd() itself.
    engine::platform::FakeRewardedAd* ad() { return fakes.ads->lastAd().get(); }

    engine::platform::Platform::Fakes fakes;
};

// Builds the complete call log in order, so a missing, extra or misplaced call fails the
// comparison. Minors get two further entries at the front, and consent is the opposite of the
// minor flag.
std::vector<std::string> Expected(bool minor) {
    const std::string v = minor ? "true" : "false";
    std::vector<std::string> calls;
    if (minor) {
        calls.push_back("meta:HyprMX_ageRestricted=true");
        calls.push_back("meta:is_deviceid_optout=true");
    }
    calls.push_back("meta:is_child_directed=" + v);
    calls.push_back(std::string("consent:") + (minor ? "false" : "true"));
    for (const char* key :
         {"do_not_sell", "AdColony_COPPA", "AdColony_APP_Child_Directed", "AdMob_TFCD", "AdMob_TFUA",
          "AppLovin_AgeRestrictedUser", "Chartboost_Coppa", "DT_IsChild", "Meta_Mixed_Audience", "Mintegral_COPPA"})
        calls.push_back(std::string("meta:") + key + "=" + v);
    // This key takes 1 or 0 where the others take true or false. Its place in the order is why the
    // plain keys are split over two loops.
    calls.push_back(std::string("meta:Pangle_COPPA=") + (minor ? "1" : "0"));
    for (const char* key : {"tapjoy_coppa", "Tapjoy_optOutAdvertisingID", "EngineAds_coppa", "Vungle_coppa"})
        calls.push_back(std::string("meta:") + key + "=" + v);
    calls.push_back("pauseGame:true");
    // Starting the service comes after all the metadata, so the settings are known before it
    // begins its work.
    calls.push_back("init");
    calls.push_back("validateIntegration");
    return calls;
}

TEST_F(QuenAdsTest, MetadataOrderForMinorsAndAdults) {
    struct Case {
        const char* name;
        std::optional<int> age;
        int gdpr;
        bool minor;
    };
    // A missing age counts as adult, while the privacy opt-out puts a 30-year-old under the same
    // restrictions as a 12-year-old.
    for (const Case& c : {Case{"no age", std::nullopt, 0, false}, Case{"adult", 30, 0, false},
                          Case{"child", 12, 0, true}, Case{"opted out", 30, 1, true}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh process, preferences and fakes; otherwise the call log and the
        // stored age of the case before would carry over.
        engine::ResetProcess();
        PlayerPrefs::UseMemory();
        fakes = engine::platform::Platform::UseFakes();
        // Without an age the key is left unwritten. Storing 0 instead would describe a very young
        // player, not an unknown age.
        if (c.age) PlayerPrefs::SetInt("PlayerAge", *c.age);
        if (c.gdpr) PlayerPrefs::SetInt("GDPROut", c.gdpr);
        engine::GameObject::Create("Ads")->AddComponent<QuenAds>();
        // All set at creation, before the ad object exists.
        EXPECT_EQ(fakes.ads->calls, Expected(c.minor));
        EXPECT_EQ(fakes.ads->appKey, "7b3d2c81");
    }
}

// The app key and the ad unit come from the settings file, like every other key.
TEST_F(QuenAdsTest, KeysComeFromTheSettings) {
    // Both values are set before the component is created, since creation already passes the app
    // key to the service.
    fw::Settings::Set(fw::Settings::kAdAppKey, "key-from-settings");
    fw::Settings::Set(fw::Settings::kRewardedAdUnit, "unit-from-settings");
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<QuenAds>();
    EXPECT_EQ(fakes.ads->appKey, "key-from-settings");
    EXPECT_EQ(ads->RewardedAdUnitId(), "unit-from-settings");
}

TEST_F(QuenAdsTest, SwitchedOffTouchesNothing) {
    auto* ads = Create(false);
    // Create has run a frame as well, so this covers both creation and Start.
    EXPECT_TRUE(fakes.ads->calls.empty());
    // A wrapper that is switched off still registers itself, so callers reach it as usual and
    // their show requests simply do nothing.
    EXPECT_EQ(QuenAds::instance(), ads);
    int paid = 0;
    ads->ShowRewardedVideo(e_TypeOfReward::give50Coins, [&] { ++paid; });
    EXPECT_FALSE(ads->isAdPlaying);
    EXPECT_EQ(paid, 0);
}

TEST_F(QuenAdsTest, LoadsWhenTheServiceStarts) {
    auto* ads = Create();
    ASSERT_NE(ad(), nullptr);
    EXPECT_EQ(ad()->adUnitId(), ads->RewardedAdUnitId());
    // The ad object exists, but loading waits for the service to be up.
    EXPECT_EQ(ad()->loadCount, 0);
    fakes.ads->FireInitSuccess();
    EXPECT_EQ(ad()->loadCount, 1);
    // A requested load is not a loaded ad; readiness follows the ad's own state.
    EXPECT_FALSE(ads->isAdReady());
    ad()->ready = true;
    EXPECT_TRUE(ads->isAdReady());
}

TEST_F(QuenAdsTest, ServiceUpBeforeTheAdObjectStillLoads) {
    engine::GameObject::Create("Ads")->AddComponent<QuenAds>();
    // There is no ad object to load yet, so the wrapper has to remember that the service is up and
    // load when Start creates it. Otherwise this order of events would leave the game without ads.
    fakes.ads->FireInitSuccess(); // before Start
    Step();
    ASSERT_NE(ad(), nullptr);
    EXPECT_EQ(ad()->loadCount, 1);
}

TEST_F(QuenAdsTest, RewardRunsOncePerShowAndSoundComesBack) {
    auto* ads = CreateReady();
    AudioListener::volume = 0.7f;
    int paid = 0;
    ads->ShowRewardedVideo(e_TypeOfReward::getCatBack, [&] { ++paid; });
    EXPECT_TRUE(ads->isAdPlaying);
    EXPECT_EQ(ads->reward, e_TypeOfReward::getCatBack);
    EXPECT_EQ(AudioListener::volume, 0.0f);
    ASSERT_EQ(ad()->shownPlacements.size(), 1u);
    EXPECT_EQ(ad()->shownPlacements[0], "");

    ad()->FireRewarded();
    ad()->FireRewarded(); // reported twice
    // The callback is used up by the first report, so the second has nothing to run.
    EXPECT_EQ(paid, 1);
    // The reward alone ends the playing state, while the sound waits for the close.
    EXPECT_FALSE(ads->isAdPlaying);
    EXPECT_EQ(AudioListener::volume, 0.0f); // still muted until the ad closes
    ad()->FireClosed();
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.7f);
    EXPECT_EQ(paid, 1);

    // The next show pays again, once; close before reward works too.
    ad()->ready = true;
    ads->ShowRewardedVideo(e_TypeOfReward::none, [&] { paid += 10; });
    ad()->FireClosed();
    ad()->FireRewarded();
    // 1 from the first show plus 10 from the second. Closing first must not throw the callback
    // away, and the old callback must not run again.
    EXPECT_EQ(paid, 11);
    EXPECT_GE(ad()->loadCount, 4);
}

TEST_F(QuenAdsTest, ShowWhilePlayingKeepsTheSavedVolume) {
    auto* ads = CreateReady();
    // Keeps the ad ready, so the second request is turned down because one is playing and not
    // because no ad is left.
    ad()->readyConsumedByShow = false;
    AudioListener::volume = 0.5f;
    int first = 0, second = 0;
    ads->ShowRewardedVideo(e_TypeOfReward::none, [&] { ++first; });
    ads->ShowRewardedVideo(e_TypeOfReward::none, [&] { ++second; });
    EXPECT_EQ(ad()->shownPlacements.size(), 1u);
    // The volume is 0 during the show. Had the second request saved it again, the close would
    // restore silence instead of 0.5.
    EXPECT_FLOAT_EQ(ads->audioVolume, 0.5f);
    ad()->FireClosed();
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.5f);
}

TEST_F(QuenAdsTest, NoAdLoadedDoesNothing) {
    auto* ads = Create();
    fakes.ads->FireInitSuccess();
    AudioListener::volume = 0.9f;
    int paid = 0;
    ads->ShowRewardedVideo(e_TypeOfReward::give50Coins, [&] { ++paid; });
    EXPECT_FALSE(ads->isAdPlaying);
    // The check for a loaded ad has to come before muting: with no show there is no close event to
    // bring the volume back.
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.9f);
    EXPECT_TRUE(ad()->shownPlacements.empty());
}

TEST_F(QuenAdsTest, DisplayFailureIsAClose) {
    auto* ads = CreateReady();
    AudioListener::volume = 0.8f;
    int paid = 0;
    ads->ShowRewardedVideo(e_TypeOfReward::none, [&] { ++paid; });
    // Counted after the show, so the comparison below sees just the one load caused by the
    // failure.
    const int loads = ad()->loadCount;
    ad()->FireDisplayFailed("no fill");
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(ads->isAdPlaying);
    // A failed display has to undo the mute itself, or the game would stay silent.
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.8f);
    EXPECT_EQ(ad()->loadCount, loads + 1);
}

TEST_F(QuenAdsTest, DestroyedWrapperHearsNothing) {
    auto* ads = CreateReady();
    // Shares ownership of the ad, so it outlives the wrapper and can still send events.
    auto keep = fakes.ads->lastAd();
    int paid = 0;
    ads->ShowRewardedVideo(e_TypeOfReward::none, [&] { ++paid; });
    engine::Destroy(ads->gameObject());
    Step();
    EXPECT_EQ(QuenAds::instance(), nullptr);
    // Late events must find no listener; a handler still attached would reach into a destroyed
    // component.
    keep->FireRewarded();
    keep->FireClosed();
    fakes.ads->FireInitSuccess();
    EXPECT_EQ(paid, 0);
}

TEST_F(QuenAdsTest, ImpressionsGoToAttribution) {
    CreateReady();
    engine::platform::ImpressionData data;
    data.revenue = 0.0125;
    data.instanceId = "unit-7";
    data.adNetwork = "net";
    data.adFormat = "rewarded_video";
    ad()->FireImpression(data);
    ASSERT_EQ(fakes.attribution->adRevenues.size(), 1u);
    const auto& r = fakes.attribution->adRevenues[0];
    // The platform and currency are not part of the impression data; the wrapper supplies them
    // itself.
    EXPECT_EQ(r.adPlatform, "IronSource");
    EXPECT_EQ(r.currency, "USD");
    // The revenue passes through a float on its way, and 0.0125 has no exact float form. The
    // expected value takes the same route, since the plain double would not match.
    EXPECT_DOUBLE_EQ(r.revenue, static_cast<double>(0.0125f));
    EXPECT_EQ(r.adUnitId, "unit-7");
    EXPECT_EQ(r.networkName, "net");
    EXPECT_EQ(r.adType, "rewarded_video");
}

TEST_F(QuenAdsTest, AnalyticsOffAtStartup) {
    // A static call, made with no wrapper in existence, so it can run before any scene object is
    // created.
    QuenAds::DisableAnalyticsOnStartup();
    const auto& a = *fakes.analytics;
    EXPECT_FALSE(a.initializeOnStartup);
    EXPECT_FALSE(a.isEnabled);
    EXPECT_FALSE(a.performance);
    EXPECT_FALSE(a.limit);
    EXPECT_FALSE(a.deviceStats);
}

} // namespace
