/*
 * Decides which privacy choices a player sees and what each button does. Awake binds the buttons;
 * OnEnable picks the visible ones from the player's age, the consent status and the set-up asset;
 * Init supplies the controller that closing and the opt-out panel rely on. Links go through
 * OpenURL, which puts a confirmation popup in front of minors. That popup is created on first use,
 * kept for later presses and destroyed with this one.
 */
#include "framework/SplashScreen/PrivacyCenterPopup.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Template.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "framework/Core/CCPA.h"
#include "framework/Core/Settings.h"
#include "framework/PopupManager/OutOfAppPopup.h"
#include "framework/SplashScreen/BasicSetupData.h"
#include "framework/SplashScreen/OptOutPopup.h"
#include "framework/SplashScreen/PrivacyCenterController.h"
#include "framework/SplashScreen/ShowCCPAOrUMP.h"

namespace fw {
namespace {

using engine::platform::ConsentStatus;
using engine::platform::Platform;

std::string TrimBlanks(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    // Both ends are inclusive: " ab " gives b = 1, e = 2 and a length of 2.
    return s.substr(b, e - b + 1);
}

template <class F>
void Bind(engine::Handle<engine::Button>& button, PrivacyCenterPopup* popup, F action) {
    if (!button) return;
    // The handle is tested at press time, so a press after the popup is gone does nothing.
    button->onClick.AddListener([self = engine::Handle<PrivacyCenterPopup>(popup), action] {
        if (self) (self.Get()->*action)();
    });
}

} // namespace

// Both addresses are read once, when the popup is constructed.
PrivacyCenterPopup::PrivacyCenterPopup()
    : privacyUrl(Settings::GetString(Settings::kPrivacyPolicyUrl)),
      termsUrl(Settings::GetString(Settings::kTermsOfServiceUrl)) {}

void PrivacyCenterPopup::Awake() {
    AlertPopup::Awake();
    // The names cross over here: the do-not-sell button runs OpenPrivacyOptions, which shows the
    // consent form or the opt-out panel, while the privacy options button runs OpenGDPRPopup,
    // which goes straight to the form.
    Bind(doNotSellBtn, this, &PrivacyCenterPopup::OpenPrivacyOptions);
    Bind(privacyOptionsBtn, this, &PrivacyCenterPopup::OpenGDPRPopup);
    Bind(privacyPolicyBtn, this, &PrivacyCenterPopup::OpenPrivacyPolicy);
    Bind(termsOfServiceBtn, this, &PrivacyCenterPopup::OpenTermsOfService);
    Bind(closeBtn, this, &PrivacyCenterPopup::DoClosePopup);
}

void PrivacyCenterPopup::OnEnable() {
    AlertPopup::OnEnable();
    // Both start hidden so that each enable decides afresh and the early return for minors leaves
    // them off.
    if (doNotSellBtn) doNotSellBtn->gameObject()->SetActive(false);
    if (privacyOptionsBtn) privacyOptionsBtn->gameObject()->SetActive(false);
    // A missing asset counts as not rated.
    const bool rated = BasicSetupData::Load() != nullptr && BasicSetupData::Load()->ESRBVerified;
    if (esrbIconGlobal) esrbIconGlobal->gameObject()->SetActive(rated);
    if (esrbIconKids) esrbIconKids->gameObject()->SetActive(rated);
    // The rating icons are set before this return because they apply to minors too.
    if (CCPA::isMinor()) return;
    if (doNotSellBtn && ShowCCPAOrUMP::MayOfferDoNotSell()) doNotSellBtn->gameObject()->SetActive(true);
    const ConsentStatus status = Platform::consent()->status();
    if (privacyOptionsBtn && (status == ConsentStatus::Obtained || status == ConsentStatus::Required))
        privacyOptionsBtn->gameObject()->SetActive(true);
}

void PrivacyCenterPopup::OnDestroy() {
    // It may hang outside this popup, so destroying this one need not take it along.
    if (outOfAppPopup) engine::Destroy(outOfAppPopup.Get());
    AlertPopup::OnDestroy();
}

void PrivacyCenterPopup::Init(PrivacyCenterController* controller) {
    privacyCenterController = controller;
    // The panel records the opt-out and closes the centre through this same controller.
    if (optOutPopup) optOutPopup->privacyCenterController = controller;
}

void PrivacyCenterPopup::OpenPrivacyOptions() {
    const ConsentStatus status = Platform::consent()->status();
    if (status == ConsentStatus::Obtained || status == ConsentStatus::Required)
        Platform::consent()->ShowPrivacyOptionsForm([](const std::string&) {});
    else
        OpenCcpaPopup();
}

void PrivacyCenterPopup::OpenCcpaPopup() {
    if (optOutPopup) optOutPopup->gameObject()->SetActive(true);
}

void PrivacyCenterPopup::OpenGDPRPopup() {
    Platform::consent()->ShowPrivacyOptionsForm([](const std::string&) {});
}

void PrivacyCenterPopup::OpenPrivacyPolicy() { OpenURL(privacyUrl); }

void PrivacyCenterPopup::OpenTermsOfService() { OpenURL(termsUrl); }

void PrivacyCenterPopup::OpenURL(const std::string& url) {
    if (!CCPA::isMinor()) {
        engine::Application::OpenURL(url);
        return;
    }
    // The address is captured by value because the action may run after this function has
    // returned.
    if (auto* confirm = GetOrCreateOutOfGamePopup()) confirm->Show([url] { engine::Application::OpenURL(url); });
}

OutOfAppPopup* PrivacyCenterPopup::GetOrCreateOutOfGamePopup() {
    if (!outOfAppPopup) {
        // Trimmed so that stray blanks around the path do not make the lookup fail.
        const std::string path = TrimBlanks(outOfAppPopupPath);
        if (!engine::Templates::Has(path)) {
            engine::Log::Error("PrivacyCenterPopup: no leaving-the-app template at " + path);
            return nullptr;
        }
        // Without popupParent it becomes a sibling of this popup.
        engine::Transform* parent = popupParent ? popupParent.Get() : transform()->parent();
        outOfAppPopup = engine::Instantiate(engine::Template(path), parent);
    }
    return outOfAppPopup ? outOfAppPopup->GetComponent<OutOfAppPopup>() : nullptr;
}

void PrivacyCenterPopup::DoClosePopup() {
    // Goes through the controller so that its currentPopup is cleared as well.
    if (privacyCenterController) privacyCenterController->ClosePrivacyCenter();
}

} // namespace fw
