/*
 * Hides the settings button by consent status and routes its press either to listeners or to the
 * consent service.
 */
#include "framework/SplashScreen/ConsentSettings.h"

#include "engine/platform/Platform.h"

namespace fw {

void ConsentSettings::OnEnable() {
    if (button && engine::platform::Platform::consent()->status() != engine::platform::ConsentStatus::Obtained)
        button->SetActive(false);
}

void ConsentSettings::OpenConsentSettings() {
    // Listeners replace the form; they do not run in addition to it.
    if (OnConsentSettingsShouldOpen.HasSubscribers())
        OnConsentSettingsShouldOpen.Invoke();
    else
        engine::platform::Platform::consent()->ShowPrivacyOptionsForm([](const std::string&) {});
}

} // namespace fw
