#pragma once
// The code field: a typed code goes first to the rewards service, which answers with reward
// bundles; a code it does not know goes on to the QA service as a server cheat. Outcomes are
// told through the static OnSuccessCheat / OnFailCheat events (the reply, or none when the QA
// service answered) and, when the rewards service could not be reached or refused the request,
// through OnServiceUnavailable: such a failure is not passed on to the QA service.
// The service addresses are settings.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

#include "framework/Http/RewardResponse.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace fw {

class HttpPasswordRequest : public engine::MonoBehaviour {
public:
    static constexpr const char* kRewardsPath = "/api/claimV2/";
    static constexpr const char* kRedeemPath = "/game/redeem/";
    static constexpr const char* kRegisteredDeviceKey = "dUIToServer";
    static constexpr const char* kCheatUsesKey = "CEMS";

    // Raised with the reply (null when the QA service answered).
    static inline engine::Event<const RewardResponse*> OnSuccessCheat;
    // Always raised with null.
    static inline engine::Event<const RewardResponse*> OnFailCheat;
    // The rewards request failed in transport or with a status of 400 and above.
    static inline engine::Event<> OnServiceUnavailable;
    // Runs a cheat JSON the QA service returned in place of the cheats manager (tests).
    static inline std::function<void(const std::string& json, const std::string& cheat)> cheatRunner;

    engine::Handle<engine::Button> _acceptButton;
    engine::Handle<engine::InputField> _inputField;
    engine::Handle<engine::InputField> _inputFieldUI;

    engine::CallbackList<const RewardResponse*> OnRequestSuccess;
    engine::CallbackList<> OnRequestError;
    engine::CallbackList<> OnRequestStart;

    std::string inputText() const;
    void SetInputText(const std::string& text);

    void OnButtonClick();

    // Splits "code parameters": the code is the leading run of letters (ñ and Ñ too), digits,
    // '-', '_' and '@' when blank space follows it; else the whole text, with no parameters.
    static std::pair<std::string, std::string> SplitCode(const std::string& text);
    // The first row of the parameters read as comma-separated values, each trimmed, joined by ",".
    static std::string CleanParameters(const std::string& parameter);
    // How often this device redeemed the code (the cheats manager's count).
    static int GetCheatUses(const std::string& code);
    // ASCII letters and Ñ lower-cased, as codes are sent.
    static std::string ToLowerCode(std::string text);

    // A mail address: a quoted or dotted local part (no leading, trailing or doubled dot), "@",
    // and a domain of at least two labels ending in letters. Ignores case.
    static bool IsValidEmail(std::string_view text);

    static void RedeemCheat(const std::string& text);
    static void CallQuenCheat(const std::string& code, const std::string& parameters);

    static std::string RewardsURL();
    static std::string QaServiceURL();

protected:
    void Awake() override;

    engine::Subscription successSubscription_;
    engine::Subscription failSubscription_;
    engine::Subscription unavailableSubscription_;
};

} // namespace fw
