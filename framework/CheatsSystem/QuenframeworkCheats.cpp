/*
 * Checks and completes what the user typed, then hands the work to the cheat manager, the request
 * class or the pointer overlay. Register publishes the cheats by name; the remaining methods serve
 * the dialogs or the checks. In the privacy dialogs the pressed button becomes a tracking flag,
 * the flag is recorded as an opt-out value, and an opt-out leads to a second dialog that quits the
 * app.
 */
#include "framework/CheatsSystem/QuenframeworkCheats.h"

#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/CheatsSystem/CheatSystemUtility.h"
#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/Core/CCPA.h"
#include "framework/Core/Settings.h"
#include "framework/DebugTools/PointerInput.h"
#include "framework/Http/HttpPasswordRequest.h"
#include "framework/SplashScreen/SetPrivacyPreferences.h"
#include "framework/SplashScreen/ShowCCPAOrUMP.h"

namespace fw {
namespace {

using engine::platform::Platform;

// Returns nothing, so a cheat can write "return Refuse(...)" and stop in one statement.
void Refuse(const std::string& text) {
    Platform::dialogs()->ShowToast(text, engine::platform::ToastLength::Short);
    engine::Log::Error(text);
}

} // namespace

void QuenframeworkCheats::ShowCheatsPopup() { CheatsManager::ShowCheatsMenu(true); }

void QuenframeworkCheats::RunCheat(std::string cheat, std::string parameter) {
    HttpPasswordRequest::CallQuenCheat(cheat, parameter);
}

// An '@' anywhere counts as a full address, so "Anna" gets the configured domain and "Anna@x" is
// only lower-cased. Whether the result is a usable address is left to SubscribeUser.
std::string QuenframeworkCheats::SubscriptionAddress(const std::string& email) {
    std::string address = HttpPasswordRequest::ToLowerCode(email);
    if (address.find('@') == std::string::npos) address += "@" + Settings::GetString(Settings::kQaMailDomain);
    return address;
}

// The completed address is checked, not the typed text, so a bare name can pass. The refusal shows
// the completed form as well, which makes a wrong mail domain visible.
void QuenframeworkCheats::SubscribeUser(std::string email) {
    const std::string address = SubscriptionAddress(email);
    if (HttpPasswordRequest::IsValidEmail(address)) {
        CheatsManager::RegisterQaDevice(address, true);
        return;
    }
    Platform::dialogs()->ShowToast("Not subscribed (Invalid email address: " + address + ")",
                                   engine::platform::ToastLength::Short);
    engine::Log::Error("Invalid email address: " + address);
}

// The parsed number is dropped and callers pass the text on, so leading zeros survive: "001234"
// stays six characters. The blank test stops padded text such as " 12345", which has the right
// length and which a number parser may accept.
bool QuenframeworkCheats::IsValidKey(const std::string& key) {
    int value = 0;
    return key.size() == 6 && engine::Culture::TryParseInt(key, value) &&
           key.find_first_of(" \t\r\n") == std::string::npos;
}

void QuenframeworkCheats::VerifyUser(std::string key) {
    if (!IsValidKey(key)) return Refuse("VerifyUser - Invalid key: " + key);
    CheatsManager::VerifyMe(key, nullptr, nullptr);
}

void QuenframeworkCheats::DownloadSnapshot(std::string key) {
    if (!IsValidKey(key)) return Refuse("DownloadSnapshot - Invalid key: " + key);
    CheatsManager::DownloadSnapshot(key);
}

// The overlay's present state decides: a second call hides it whatever withCross says.
void QuenframeworkCheats::TogglePointerOverlay(bool withCross) {
    // "With cross = true" shows the cross lines.
    PointerInput::SetActive(!PointerInput::IsShown(), !withCross);
}

// The callback gets the position in the label list: 0 is "Opt Out" and gives false, 1 gives true.
// Swapping the labels would reverse the user's choice.
void QuenframeworkCheats::OpenCCPAPopup() {
    Platform::dialogs()->ShowDialog(ShowCCPAOrUMP::kDoNotSellTitle, ShowCCPAOrUMP::DoNotSellMessage(),
                                    {"Opt Out", "Return to Settings"},
                                    [](int button) { SetCCPATracking(button != 0); });
}

void QuenframeworkCheats::OpenGDPRPopup() {
    const std::string message = "Residents of the EU/UK may opt out of in-game advertisements by tapping the Opt Out "
                                "button below. Please review our "
                                "Privacy Policy " +
                                Settings::GetString(Settings::kPrivacyPolicyUrl) + " for more information.";
    // Uses the same positions as the CCPA dialog, so returning to the settings also records a
    // value, 0, for no opt-out.
    Platform::dialogs()->ShowDialog("Are you a resident of the EU/UK?", message, {"Opt Out", "Return to Settings"},
                                    [](int button) { SetGDPRTracking(button != 0); });
}

namespace {

// Quitting waits for the button's callback, so the message is seen before the app ends.
void ClosingApp() {
    Platform::dialogs()->ShowDialog("", "Closing App", {"Ok"}, [](int) { QuenframeworkCheats::QuitApp(); });
}

} // namespace

// The flag is turned round: true (tracking allowed) records opt-out 0, false records 1. The value
// is recorded before the closing dialog opens, because that dialog's button ends the app.
void QuenframeworkCheats::SetGDPRTracking(bool value) {
    CCPA::GDPROptOut(value ? 0 : 1);
    if (!value) ClosingApp();
}

void QuenframeworkCheats::SetCCPATracking(bool value) {
    CCPA::CCPAOptOut(value ? 0 : 1);
    if (!value) ClosingApp();
}

void QuenframeworkCheats::QuitApp() { engine::Application::Quit(); }
// These four write the stored preference directly and open no dialog. The number means opted out,
// so enabling writes 0 and disabling writes 1.
void QuenframeworkCheats::EnableGDPRTracking() { engine::PlayerPrefs::SetInt(SetPrivacyPreferences::kGdprKey, 0); }
void QuenframeworkCheats::DisableGDPRTracking() { engine::PlayerPrefs::SetInt(SetPrivacyPreferences::kGdprKey, 1); }
void QuenframeworkCheats::EnableCCPATracking() { engine::PlayerPrefs::SetInt(SetPrivacyPreferences::kCcpaKey, 0); }
void QuenframeworkCheats::DisableCCPATracking() { engine::PlayerPrefs::SetInt(SetPrivacyPreferences::kCcpaKey, 1); }

void QuenframeworkCheats::Register() {
    using Q = QuenframeworkCheats;
    // Each entry ties a published name to a member function. The parameter names are listed in the
    // function's own order, so a changed signature needs its list changed too.
    CheatClassRegistrar<Q>("QuenframeworkCheats", {kGuid, "Contains the cheats for any Quenframework based game"})
        .Method<&Q::ShowCheatsPopup>("ShowCheatsPopup",
                                     {"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4",
                                      "Show the cheat menu with its pages for variables, methods and "
                                      "time, and more: Snapshots, GodMode...",
                                      true})
        .Method<&Q::RunCheat>("RunCheat", {"6C9C9D04-B4DB-47E5-8701-D0FB6A007882", "Run a cheat", true},
                              {"cheat", "parameter"})
        .Method<&Q::SubscribeUser>("SubscribeUser",
                                   {"BBA2DE0D-49D3-41B4-8624-6407988B71D5", "Subscribe a user to cheats system", true},
                                   {"email"})
        .Method<&Q::VerifyUser>("VerifyUser",
                                {"FAAC838E-BC28-468F-9750-78F4275EDF6B", "Validate device to use cheats system", true},
                                {"key"})
        .Method<&Q::DownloadSnapshot>("DownloadSnapshot",
                                      {"E0CDC787-6BB0-4C13-9543-D3C2858D0830", "Download Snapshot", true}, {"key"})
        .Method<&Q::TogglePointerOverlay>(
            "TogglePointerOverlay",
            {"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F", "Show touch points in screen. Param: With cross = true", true},
            {"withCross"})
        .Method<&Q::OpenCCPAPopup>("OpenCCPAPopup", {"4ED13DC3-8578-436B-B207-66BEDFF9606B", "Open CCPA Popup", true})
        .Method<&Q::OpenGDPRPopup>("OpenGDPRPopup", {"F306C6F4-969E-459F-86F0-293556639FA0", "Open GDPR Popup", true});
}

} // namespace fw
