#pragma once
// The privacy centre: rating icons, the do-not-sell and privacy-options buttons for players who
// are not minors, and links to the privacy policy and the terms (through the leaving-the-app
// confirmation for minors).
#include "framework/PopupManager/AlertPopup.h"

#include <string>

namespace engine {
class Image;
}

namespace fw {

class OptOutPopup;
class OutOfAppPopup;
class PrivacyCenterController;

class PrivacyCenterPopup : public AlertPopup {
public:
    engine::Handle<engine::Image> esrbIconGlobal;
    engine::Handle<engine::Image> esrbIconKids;
    engine::Handle<engine::Button> doNotSellBtn;
    engine::Handle<engine::Button> privacyOptionsBtn;
    engine::Handle<engine::Button> privacyPolicyBtn;
    engine::Handle<engine::Button> termsOfServiceBtn;
    engine::Handle<engine::Button> closeBtn;
    std::string privacyUrl;
    std::string termsUrl;
    engine::Handle<OptOutPopup> optOutPopup;
    std::string outOfAppPopupPath;
    engine::Handle<engine::Transform> popupParent;
    engine::Handle<PrivacyCenterController> privacyCenterController;
    engine::Handle<engine::GameObject> outOfAppPopup;

    PrivacyCenterPopup();

    void Init(PrivacyCenterController* controller);
    void OpenPrivacyOptions();
    void OpenCcpaPopup();
    void OpenGDPRPopup();
    void OpenPrivacyPolicy();
    void OpenTermsOfService();
    void OpenURL(const std::string& url);
    OutOfAppPopup* GetOrCreateOutOfGamePopup();
    void DoClosePopup();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace fw
