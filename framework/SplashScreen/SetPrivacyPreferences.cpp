/*
 * Stores each choice as a refusal flag, so the values run opposite to the method names: enabling
 * tracking writes 0 and disabling it writes 1.
 */
#include "framework/SplashScreen/SetPrivacyPreferences.h"

#include "engine/prefs/PlayerPrefs.h"

namespace fw {

void SetPrivacyPreferences::EnableGDPRTracking() { engine::PlayerPrefs::SetInt(kGdprKey, 0); }
void SetPrivacyPreferences::DisableGDPRTracking() { engine::PlayerPrefs::SetInt(kGdprKey, 1); }
void SetPrivacyPreferences::EnableCCPATracking() { engine::PlayerPrefs::SetInt(kCcpaKey, 0); }
void SetPrivacyPreferences::DisableCCPATracking() { engine::PlayerPrefs::SetInt(kCcpaKey, 1); }

} // namespace fw
