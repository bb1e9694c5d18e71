#pragma once
// The settings screen's privacy buttons: the privacy-options button once consent was obtained,
// else the do-not-sell button for players in the United States (or of unknown currency); a minor
// sees neither. The do-not-sell dialog records the answer and, after an opt-out, quits so every
// component restarts under the new status.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class ShowCCPAOrUMP : public engine::MonoBehaviour {
public:
    static constexpr const char* kQaPlayingKey = "IsQAPlaying";
    static constexpr const char* kCurrencyKey = "CountryCurrencyCode";

    engine::Handle<engine::GameObject> _doNotSellMyDataButton;
    engine::Handle<engine::GameObject> _privacyOptionsButton;

    void OpenPrivacyOptionsSettings();
    void OpenDoNotSellMyDataSettings();
    // The do-not-sell dialog's title and message (the QA tools open it too).
    static constexpr const char* kDoNotSellTitle = "Are you a resident of California?";
    static std::string DoNotSellMessage();
    static void SetCCPATracking(bool value);

    // "IsQAPlaying" is 1, or the store currency is "USD" or unknown ("nan").
    static bool MayOfferDoNotSell();

protected:
    void Start() override;
};

} // namespace fw
