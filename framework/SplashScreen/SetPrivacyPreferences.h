#pragma once
// Buttons that record whether tracking is refused ("GDPR_NonConsent", "CCPA_NonConsent").
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class SetPrivacyPreferences : public engine::MonoBehaviour {
public:
    static constexpr const char* kGdprKey = "GDPR_NonConsent";
    static constexpr const char* kCcpaKey = "CCPA_NonConsent";

    void EnableGDPRTracking();
    void DisableGDPRTracking();
    void EnableCCPATracking();
    void DisableCCPATracking();
};

} // namespace fw
