/*
 * Picks which privacy button the settings screen shows and turns the dialog's answer into an
 * opt-out. Start decides once, from the consent status at that moment, and shows at most one of
 * the two buttons. OpenDoNotSellMyDataSettings hands the pressed button to the static
 * SetCCPATracking, which records the choice.
 */
#include "framework/SplashScreen/ShowCCPAOrUMP.h"

#include "engine/core/Application.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/Core/CCPA.h"
#include "framework/Core/Settings.h"

namespace fw {

using engine::platform::ConsentStatus;
using engine::platform::Platform;

bool ShowCCPAOrUMP::MayOfferDoNotSell() {
    if (engine::PlayerPrefs::GetInt(kQaPlayingKey, 0) == 1) return true;
    const std::string currency = engine::PlayerPrefs::GetString(kCurrencyKey, "nan");
    return currency == "USD" || currency == "nan";
}

void ShowCCPAOrUMP::Start() {
    // Both begin as false, so a minor skips the choice below and has both buttons switched off.
    bool options = false, doNotSell = false;
    if (!CCPA::isMinor()) {
        if (Platform::consent()->status() == ConsentStatus::Obtained)
            options = true;
        else if (MayOfferDoNotSell())
            doNotSell = true;
    }
    if (_privacyOptionsButton) _privacyOptionsButton->SetActive(options);
    if (_doNotSellMyDataButton) _doNotSellMyDataButton->SetActive(doNotSell);
}

void ShowCCPAOrUMP::OpenPrivacyOptionsSettings() {
    Platform::consent()->ShowPrivacyOptionsForm([](const std::string&) {});
}

std::string ShowCCPAOrUMP::DoNotSellMessage() {
    return "The CCPA provides that California residents may opt out of the sale of their personal information by "
           "tapping the \xE2\x80\x9COpt Out\xE2\x80\x9D button below. Opting out will deactivate in-game "
           "advertisements. "
           "Please review our Privacy Policy " +
           Settings::GetString(Settings::kPrivacyPolicyUrl) + " for more information.";
}

void ShowCCPAOrUMP::OpenDoNotSellMyDataSettings() {
    // Indexes follow the order of the list: 0 is "Opt Out" and becomes SetCCPATracking(false), any
    // other index becomes true.
    Platform::dialogs()->ShowDialog(kDoNotSellTitle, DoNotSellMessage(), {"Opt Out", "Return to Settings"},
                                    [](int button) { SetCCPATracking(button != 0); });
}

void ShowCCPAOrUMP::SetCCPATracking(bool value) {
    // The argument is an opt-out flag, the reverse of value: tracking allowed passes 0, refused
    // passes 1.
    CCPA::CCPAOptOut(value ? 0 : 1);
    if (value) return;
    Platform::dialogs()->ShowDialog("", "In order to apply your privacy choices, the game will now reset.", {"Ok"},
                                    [](int) { engine::Application::Quit(); });
}

} // namespace fw
