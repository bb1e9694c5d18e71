#pragma once
// The ad service on a desktop. Init answers with initSuccess a moment later; a rewarded ad is
// ready a moment after Load; Show pauses the game (when asked to) and puts up the overlay
// presenter's ad panel with a five-second countdown and a close button; the reward comes when
// the countdown ends, the close when the panel goes. The app key is never logged.
#include "engine/platform/IAds.h"
#include "engine/platform/ServiceDelay.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine::platform {

class DesktopAds : public IAds {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kCountdownSeconds = 5.0;
    // Pauses or resumes the game around an ad; the default sets the time scale to 0 and back.
    using PauseHook = std::function<void(bool paused)>;

    explicit DesktopAds(ServiceDelay delay = LoopTimeDelay(), PauseHook pause = {});

    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetConsent(bool consent) override { consent_ = consent; }
    void SetChildDirected(bool childDirected) override { childDirected_ = childDirected; }
    void SetPauseGame(bool pause) override { settings_->pauseGame = pause; }
    void Init(const std::string& appKey) override;
    bool IsInitialized() override { return initialized_; }
    void ValidateIntegration() override;
    std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    const std::vector<std::pair<std::string, std::string>>& metaData() const { return metaData_; }
    bool consent() const { return consent_; }
    bool childDirected() const { return childDirected_; }

    struct Settings {
        ServiceDelay delay;
        PauseHook pause;
        bool pauseGame = false;
    };

private:
    std::shared_ptr<Settings> settings_;
    std::vector<std::pair<std::string, std::string>> metaData_;
    bool consent_ = false;
    bool childDirected_ = false;
    bool initialized_ = false;
    bool initStarted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine::platform
