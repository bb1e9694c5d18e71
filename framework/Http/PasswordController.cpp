/*
 * Takes a typed code from a button press to its result. SendReward filters the press, then either
 * runs a code from the cheats list on the device or passes control to OnButtonClick. Replies
 * arrive through the events subscribed in Awake, and a successful one is recorded in the
 * preferences before its bundles are paid. isCheatBeingProcessed links the two halves: SendReward
 * sets it, and a reply or a timer clears it.
 */
#include "framework/Http/PasswordController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"

#include "framework/Core/Settings.h"

#include <algorithm>
#include <cctype>

namespace fw {
namespace {

// waitToClick is static, so it outlives any one controller and needs its own reset. At -1 a press
// at time 0 passes, since 0 - (-1) is more than 0.5.
engine::ProcessResetRegistration resetPressGuard{"fw::PasswordController",
                                                 [] { PasswordController::waitToClick = -1.f; }};

// toupper is undefined for negative values, hence the cast to unsigned char first.
std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

void PasswordController::Awake() {
    // A list that already has entries is kept as it is; settings with no code add nothing.
    if (cheats.empty()) {
        for (const char* key :
             {Settings::kGiveEverythingCode, Settings::kPointerOverlayCode, Settings::kCrossLinesOverlayCode}) {
            std::string code = Settings::GetString(key);
            if (!code.empty()) cheats.push_back(std::move(code));
        }
    }
    successSubscription_ = OnSuccessCheat.Subscribe([this](const RewardResponse* reply) { OnRewardSuccess(reply); });
    failSubscription_ = OnFailCheat.Subscribe([this](const RewardResponse* reply) { OnRewardFail(reply); });
    unavailableSubscription_ = OnServiceUnavailable.Subscribe([this] { OnServiceUnavailableReply(); });
    // The button may still hold this listener after the controller is gone, so it captures a
    // handle and tests it.
    engine::Handle<PasswordController> self(this);
    if (_acceptButton)
        _acceptButton->onClick.AddListener([self] {
            if (self) self->SendReward();
        });
}

void PasswordController::SendReward() {
    float now = engine::Time::unscaledTime();
    // A refused press does not move waitToClick: after one at 10.0, a press at 10.3 is dropped and
    // one at 10.5 passes.
    if (now - waitToClick < 0.5f) return;
    waitToClick = now;
    if (isCheatBeingProcessed) return;
    isCheatBeingProcessed = true;
    Invoke([this] { TimeoutCheat(); }, 2.f);
    std::string text = inputText();
    if (text.empty()) return;
    auto [code, parameter] = SplitCode(text);
    if (IsCheat(code)) {
        CheckLocalCheats(code, parameter);
        return;
    }
    OnButtonClick();
}

// Walks the comma-separated list and compares whole entries, so "ab" is not found in "abc,def,". A
// last entry without a comma ends at the end of the text.
bool PasswordController::IsCodeUsed(const std::string& lowerCode) {
    const std::string used = engine::PlayerPrefs::GetString(kCodesUsedKey, "");
    std::size_t start = 0;
    while (start < used.size()) {
        std::size_t comma = used.find(',', start);
        if (comma == std::string::npos) comma = used.size();
        if (used.compare(start, comma - start, lowerCode) == 0 && comma - start == lowerCode.size()) return true;
        start = comma + 1;
    }
    return false;
}

void PasswordController::OnRewardSuccess(const RewardResponse* reply) {
    if (reply == nullptr) return;
    const std::string& code = reply->code; // the code this reply answers, captured with its request
    // A comma inside a code would split it into two entries in the stored list, so such a code is
    // refused.
    if (reply->game == engine::Application::productName() && !code.empty() && code.find(',') == std::string::npos &&
        !IsCodeUsed(code)) {
        // Recorded before paying, so a second reply for the same code finds it used. "abc," plus
        // "def" becomes "abc,def,".
        engine::PlayerPrefs::SetString(kCodesUsedKey, engine::PlayerPrefs::GetString(kCodesUsedKey, "") + code + ",");
        SetInputText(reply->reply);
        CheckExistingRewardBundlesAndDo(*reply);
        isCheatBeingProcessed = false;
    } else {
        SetInputText(kUsedText);
    }
}

// Bundles are judged one by one: a refused one is logged and skipped while the rest are still
// paid. An unknown type is passed over silently.
void PasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reply) {
    for (const auto& bundle : reply.bundles) {
        const std::string type = Upper(bundle.reward_type);
        if (type == "GEMS" || type == "COINS") {
            if (bundle.quantity <= 0 || bundle.quantity > kMaxQuantity) {
                engine::Log::Warning("Reward refused: quantity " + std::to_string(bundle.quantity) + " of " + type);
                continue;
            }
            if (type == "GEMS")
                GiveGems(bundle);
            else
                GiveCoins(bundle);
        } else if (type == "AGEGATE") {
            // Zero is accepted here, unlike for gems and coins; the clamp stores it as 1, and 80
            // as 65.
            if (bundle.quantity < 0) {
                engine::Log::Warning("Reward refused: quantity " + std::to_string(bundle.quantity) + " of " + type);
                continue;
            }
            engine::PlayerPrefs::SetInt("PlayerAge", std::clamp(bundle.quantity, 1, 65));
        }
    }
}

void PasswordController::OnRewardFail(const RewardResponse*) {
    SetInputText(kWrongText);
    isCheatBeingProcessed = false;
}

void PasswordController::OnRewardFailed(const std::string&) {
    SetInputText(kWrongText);
    isCheatBeingProcessed = false;
}

void PasswordController::OnServiceUnavailableReply() {
    SetInputText(kTryLaterText);
    isCheatBeingProcessed = false;
}

void PasswordController::CheckLocalCheats(const std::string& code, const std::string& parameter) {
    engine::Log::Info("CheckLocalCheats");
    (void)CleanParameters(parameter);
    // The code is matched against the settings again, so an entry of cheats that equals none of
    // the three does nothing here.
    if (code == Settings::GetString(Settings::kGiveEverythingCode))
        GiveEverythingCheat();
    else if (code == Settings::GetString(Settings::kPointerOverlayCode))
        OnToggleTouchOverlay.Invoke(false);
    else if (code == Settings::GetString(Settings::kCrossLinesOverlayCode))
        OnToggleTouchOverlay.Invoke(true);
}

} // namespace fw
