#pragma once
// The game's one wrapper of the ad-mediation service: sets the service's privacy metadata from
// the player's privacy state before starting it, owns the rewarded video, shows it with a reward
// callback that runs at most once per show, mutes the game while an ad plays and forwards
// impression revenue to attribution.
#include "engine/core/Event.h"
#include "engine/platform/IAds.h"
#include "engine/platform/IRewardedAd.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Ads/e_TypeOfReward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class QuenAds : public engine::MonoBehaviour {
public:
    // adsEnabled false: nothing of the ad service is started and no ad is ever shown.
    explicit QuenAds(bool adsEnabled = true) : adsEnabled_(adsEnabled) {}

    // The first instance created, while it lives.
    static QuenAds* instance() { return instance_.Get(); }

    // The privacy keys set for every player, in the order the service receives them (between
    // "Mintegral_COPPA" and "tapjoy_coppa" comes "Pangle_COPPA", valued "1"/"0").
    static const std::vector<std::string>& ChildDirectedKeysBeforePangle();
    static const std::vector<std::string>& ChildDirectedKeysAfterPangle();

    // Switches the engine's own analytics off; the app runs it once before any scene loads.
    static void DisableAnalyticsOnStartup();

    // Platform settings: Android reads its own pair, every other platform the other. Empty reads
    // the value from the settings file, where the keys live.
    std::string appKeyAndroid;
    std::string appKeyOther;
    std::string rewardedAdUnitAndroid;
    std::string rewardedAdUnitOther;
    std::string AppId() const;
    std::string RewardedAdUnitId() const;

    bool isAdReady() const;
    void ShowRewardedVideo(e_TypeOfReward kind, std::function<void()> callback);
    void ShowAd(const std::string& zone);
    // For buttons bound in the scene.
    void ButtonReward(int kind);
    void VideoEnd();
    bool IsRewardedVideoReady() const { return true; }

    std::function<void()> EndCallback;
    float audioVolume = 1.0f;
    bool isAdPlaying = false;
    bool videoended = false;
    bool videoclosed = false;
    e_TypeOfReward reward = e_TypeOfReward::none;
    std::shared_ptr<engine::platform::IRewardedAd> rewardedAd;

protected:
    void Awake() override;
    void Start() override;

private:
    // True when it started an ad.
    bool TryShowAd();
    void OnRewarded();
    void OnClosed();
    void OnImpression(const engine::platform::ImpressionData& data);
    void LoadNextAd();

    static inline engine::Handle<QuenAds> instance_;

    bool adsEnabled_;
    std::shared_ptr<engine::platform::IAds> ads_;
    engine::Subscription initSub_;
    std::vector<engine::Subscription> adSubs_;
};

} // namespace game
