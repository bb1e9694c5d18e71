#pragma once
// The code field's controller: guards the accept button (half a second between presses, one code
// in flight for at most 2 s), handles the local QA codes, and answers the services' replies: a
// reward for this product not used before on this device is recorded in "CodesUsed" and its
// bundles paid (gems and coins through the game's subclass, an age setting stored); a used or
// foreign code shows "u.u", a refused one "WRONG CODE!", an unreachable service "try later".
// The local codes are settings.
#include "engine/core/Event.h"

#include "framework/Http/PasswordsControllerBase.h"
#include "framework/Http/RewardResponseData.h"

namespace fw {

class PasswordController : public PasswordsControllerBase {
public:
    static constexpr const char* kCodesUsedKey = "CodesUsed";
    static constexpr const char* kUsedText = "u.u";
    static constexpr const char* kWrongText = "WRONG CODE!";
    static constexpr const char* kTryLaterText = "try later";
    static constexpr int kMaxQuantity = 1000000;

    // Unscaled time of the last accepted press (a scene load does not move it back).
    static inline float waitToClick = -1.f;
    // The touch overlay's switch: raised with true for the variant with cross lines.
    static inline engine::Event<bool> OnToggleTouchOverlay;

    bool isCheatBeingProcessed = false;

    void SendReward();
    // True when this exact code is among the recorded ones.
    static bool IsCodeUsed(const std::string& lowerCode);

    virtual void CheckExistingRewardBundlesAndDo(const RewardResponse& reply);
    virtual void CheckLocalCheats(const std::string& code, const std::string& parameter);
    virtual void GiveEverythingCheat() {}
    virtual void GiveGems(const RewardResponseData&) {}
    virtual void GiveCoins(const RewardResponseData&) {}
    virtual void DoSpecialReward(int) {}

protected:
    void Awake() override;
    void OnRewardSuccess(const RewardResponse* reply) override;
    void OnRewardFail(const RewardResponse* reply) override;
    void OnRewardFailed(const std::string& text) override;
    void OnServiceUnavailableReply();

private:
    void TimeoutCheat() { isCheatBeingProcessed = false; }
};

} // namespace fw
