/*
 * Connects the game to the rewarded-ad service. Awake hands over the privacy settings and starts
 * the service, Start creates the ad object and listens to its events, and each close, failure or
 * reward loads the next ad. A caller passes its callback to ShowRewardedVideo; it is kept until
 * the reward event takes it out and runs it. The flags isAdPlaying and videoended tie these calls
 * together: one prevents overlapping shows, the other limits a show to one payment.
 */
#include "game/Ads/QuenAds.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include "framework/Basic/SingularManager.h"
#include "framework/Core/CCPA.h"
#include "framework/Core/Settings.h"

#include <cmath>
#include <utility>

namespace game {

using engine::platform::Platform;

// The keys are split in two lists because the Pangle key goes between them and takes "1" or "0",
// while these take "true" or "false".
const std::vector<std::string>& QuenAds::ChildDirectedKeysBeforePangle() {
    static const std::vector<std::string> keys{"do_not_sell",      "AdColony_COPPA", "AdColony_APP_Child_Directed",
                                               "AdMob_TFCD",       "AdMob_TFUA",     "AppLovin_AgeRestrictedUser",
                                               "Chartboost_Coppa", "DT_IsChild",     "Meta_Mixed_Audience",
                                               "Mintegral_COPPA"};
    return keys;
}

// The third key is the child-directed flag of the engine maker's own ad network; our engine's
// ad service reads it under this name.
const std::vector<std::string>& QuenAds::ChildDirectedKeysAfterPangle() {
    static const std::vector<std::string> keys{"tapjoy_coppa", "Tapjoy_optOutAdvertisingID", "EngineAds_coppa",
                                               "Vungle_coppa"};
    return keys;
}

void QuenAds::DisableAnalyticsOnStartup() {
    auto analytics = Platform::analytics();
    analytics->SetInitializeOnStartup(false);
    analytics->SetEnabled(false);
    analytics->SetPerformanceReporting(false);
    analytics->SetLimitUserTracking(false);
    analytics->SetDeviceStatsEnabled(false);
}

namespace {
// A value set on the component wins; the shared settings fill in only when it is empty.
std::string OrSetting(const std::string& value, const char* key) {
    return value.empty() ? fw::Settings::GetString(key) : value;
}
bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
} // namespace

std::string QuenAds::AppId() const {
    return OnAndroid() ? OrSetting(appKeyAndroid, fw::Settings::kAdAppKeyAndroid)
                       : OrSetting(appKeyOther, fw::Settings::kAdAppKey);
}

std::string QuenAds::RewardedAdUnitId() const {
    return OnAndroid() ? OrSetting(rewardedAdUnitAndroid, fw::Settings::kRewardedAdUnitAndroid)
                       : OrSetting(rewardedAdUnitOther, fw::Settings::kRewardedAdUnit);
}

void QuenAds::Awake() {
    if (!instance_) instance_ = this;
    // With ads disabled ads_ stays null, which Start checks before using it.
    if (!adsEnabled_) return;

    ads_ = Platform::ads();
    const bool minor = fw::CCPA::isMinor();
    const std::string v = minor ? "true" : "false";
    // Every privacy key goes in before the service starts.
    if (minor) {
        // These two are sent for minors only; for others they are not set at all, whereas the keys
        // below are sent either way.
        ads_->SetMetaData("HyprMX_ageRestricted", "true");
        ads_->SetMetaData("is_deviceid_optout", "true");
    }
    ads_->SetMetaData("is_child_directed", v);
    // Consent is the inverse of the minor flag: a minor gives "true" for the child-directed keys
    // and false here.
    ads_->SetConsent(!minor);
    for (const auto& key : ChildDirectedKeysBeforePangle()) ads_->SetMetaData(key, v);
    ads_->SetMetaData("Pangle_COPPA", minor ? "1" : "0");
    for (const auto& key : ChildDirectedKeysAfterPangle()) ads_->SetMetaData(key, v);

    // Subscribed before Init, so that a start that succeeds at once is still heard.
    initSub_ = ads_->initSuccess.Subscribe([this] { LoadNextAd(); });
    ads_->SetPauseGame(true);
    ads_->Init(AppId());
    ads_->ValidateIntegration();
}

void QuenAds::Start() {
    if (!adsEnabled_ || !ads_) return;
    rewardedAd = ads_->CreateRewardedAd(RewardedAdUnitId());
    if (!rewardedAd) return;
    adSubs_.push_back(rewardedAd->closed.Subscribe([this] { OnClosed(); }));
    adSubs_.push_back(rewardedAd->rewarded.Subscribe([this] { OnRewarded(); }));
    // A failed display is handled like a close: the playing flag is cleared, the volume comes back
    // and another ad is loaded.
    adSubs_.push_back(rewardedAd->displayFailed.Subscribe([this](const std::string&) { OnClosed(); }));
    adSubs_.push_back(rewardedAd->impressionDataReady.Subscribe(
        [this](const engine::platform::ImpressionData& data) { OnImpression(data); }));
    // The service may have started before the ad object existed; its success then found
    // nothing to load.
    if (ads_->IsInitialized()) rewardedAd->Load();
}

bool QuenAds::isAdReady() const {
    // On this platform an ad always counts as ready, so offers can appear there without one
    // loaded; TryShowAd still needs the ad object.
    if (engine::Application::platform() == engine::RuntimePlatform::OSXEditor) return true;
    return rewardedAd && rewardedAd->IsReady();
}

void QuenAds::ShowRewardedVideo(e_TypeOfReward kind, std::function<void()> callback) {
    reward = kind;
    EndCallback = std::move(callback);
    // The volume is saved and muted only when an ad really started; a refused show leaves the
    // sound alone. OnClosed puts the saved volume back.
    if (TryShowAd()) {
        audioVolume = engine::AudioListener::volume;
        engine::AudioListener::volume = 0.0f;
    }
}

void QuenAds::ShowAd(const std::string& /*zone: no placement goes to the service*/) { TryShowAd(); }

bool QuenAds::TryShowAd() {
    if (!adsEnabled_ || !isAdReady() || isAdPlaying || !rewardedAd) return false;
    // The flags are set before Show, so events arriving during that call find the new state.
    // Clearing videoended allows one payment for this show.
    videoclosed = false;
    isAdPlaying = true;
    videoended = false;
    rewardedAd->Show();
    return true;
}

// With no callback the kind is recorded and the ad plays, but nothing is called when the reward
// arrives.
void QuenAds::ButtonReward(int kind) { ShowRewardedVideo(static_cast<e_TypeOfReward>(kind), nullptr); }

void QuenAds::VideoEnd() {
    isAdPlaying = false;
    if (EndCallback) EndCallback();
}

void QuenAds::OnRewarded() {
    isAdPlaying = false;
    videoclosed = true;
    // The service may report a reward twice; the player is paid once per show. The callback is
    // taken out first: it may start the next ad, which installs a callback of its own.
    if (!videoended) {
        videoended = true;
        auto callback = std::exchange(EndCallback, nullptr);
        if (callback) callback();
    }
    // Runs for a repeated report too; only the payment is limited to one.
    LoadNextAd();
}

// Leaves the callback and videoended untouched, so closing alone pays nothing, and a reward
// reported after the close is still paid.
void QuenAds::OnClosed() {
    isAdPlaying = false;
    videoclosed = true;
    engine::AudioListener::volume = audioVolume;
    LoadNextAd();
}

void QuenAds::LoadNextAd() {
    // The service can report its start before Start has created the ad object; Start then does the
    // first load itself.
    if (rewardedAd) rewardedAd->Load();
}

void QuenAds::OnImpression(const engine::platform::ImpressionData& data) {
    fw::SingularManager::IronSourceAdRevenue(data);
}

} // namespace game
