#pragma once
// Opens the privacy centre from the settings page: a fresh popup from the template for the
// current orientation, under popupParent; closing destroys it. Its opt-out switches the privacy
// state's GDPR opt-out.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class PrivacyCenterController : public engine::MonoBehaviour {
public:
    static constexpr const char* POPUP_PATH = "Popups/";
    static constexpr const char* PORTRAIT_POPUP = "PrivacyCenterStandAlonePortrait Variant";
    static constexpr const char* LANDSCAPE_POPUP = "PrivacyCenterStandAloneLandscape Variant";

    engine::Handle<engine::Transform> popupParent;
    engine::Handle<engine::GameObject> currentPopup;

    void OpenPrivacyCenter();
    static bool IsLandscape();
    virtual void ClosePrivacyCenter();
    // true: tracking allowed ("GDPROut" 0); false: opted out ("GDPROut" 1).
    virtual void OnOptoutButton(bool value);
};

} // namespace fw
