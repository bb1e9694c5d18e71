/*
 * Derives the privacy answers from stored integers and switches analytics whenever an opt-out is
 * written.
 */
#include "framework/Core/CCPA.h"

#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fw {

using engine::PlayerPrefs;

// An age of 17 gives true and 18 gives false, unless an opt-out is set; AgeNeverAsked (999) also
// passes as adult.
bool CCPA::isMinor() { return PlayerPrefs::GetInt(PlayerAgeKey, 99) < 18 || isGDPR() || isCCPA(); }

bool CCPA::isCCPA() { return PlayerPrefs::GetInt(CCPAOutKey, 0) != 0; }

bool CCPA::isGDPR() { return PlayerPrefs::GetInt(GDPROutKey, 0) != 0; }

bool CCPA::isGDPRorCCPAOut() { return isGDPR() || isCCPA(); }

void CCPA::CCPAOptOut(int value) {
    // Stored first, because UpdateAnalytics reads it back. Nonzero means opted out.
    PlayerPrefs::SetInt(CCPAOutKey, value);
    UpdateAnalytics();
}

void CCPA::GDPROptOut(int value) {
    PlayerPrefs::SetInt(GDPROutKey, value);
    UpdateAnalytics();
}

void CCPA::UpdateAnalytics() {
    const bool on = !isGDPRorCCPAOut();
    auto analytics = engine::platform::Platform::analytics();
    analytics->SetEnabled(on);
    analytics->SetDeviceStatsEnabled(on);
    analytics->SetPerformanceReporting(on);
}

// An absent age and a stored 999 both give false.
bool CCPA::CanReceiveNotifications() { return PlayerPrefs::GetInt(PlayerAgeKey, AgeNeverAsked) != AgeNeverAsked; }

} // namespace fw
