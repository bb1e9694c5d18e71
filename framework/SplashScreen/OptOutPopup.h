#pragma once
// The privacy centre's opt-out panel: opting out records the GDPR opt-out and asks to reset the
// app, whose button closes the centre and quits.
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Button;
}

namespace fw {

class PrivacyCenterController;

class OptOutPopup : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Button> optOutBtn;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> optoutResetBtn;
    engine::Handle<engine::GameObject> resetAppMessage;
    engine::Handle<PrivacyCenterController> privacyCenterController;

    void OnOptOutClicked();
    void OnOptOutSuccess();
    void OnCloseClicked();

protected:
    void Awake() override;
};

} // namespace fw
