/*
 * Wires the opt-out panel's buttons and carries its two-step flow, in which the reset message
 * takes this panel's place once the choice is made. PrivacyCenterPopup::Init sets the controller
 * that both steps call.
 */
#include "framework/SplashScreen/OptOutPopup.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"

#include "framework/SplashScreen/PrivacyCenterController.h"

namespace fw {

void OptOutPopup::Awake() {
    engine::Handle<OptOutPopup> self(this);
    if (optOutBtn)
        optOutBtn->onClick.AddListener([self] {
            if (self) self->OnOptOutClicked();
        });
    if (closeBtn)
        closeBtn->onClick.AddListener([self] {
            if (self) self->OnCloseClicked();
        });
    if (optoutResetBtn)
        optoutResetBtn->onClick.AddListener([self] {
            if (self) self->OnOptOutSuccess();
        });
}

void OptOutPopup::OnOptOutClicked() {
    // Here false means tracking refused; the controller turns it into a GDPR opt-out of 1.
    if (privacyCenterController) privacyCenterController->OnOptoutButton(false);
    gameObject()->SetActive(false);
    if (resetAppMessage) resetAppMessage->SetActive(true);
}

void OptOutPopup::OnOptOutSuccess() {
    if (resetAppMessage) resetAppMessage->SetActive(false);
    // Closing destroys the popup and may take this panel with it, so nothing after it uses a
    // member.
    if (privacyCenterController) privacyCenterController->ClosePrivacyCenter();
    engine::Application::Quit();
}

void OptOutPopup::OnCloseClicked() { gameObject()->SetActive(false); }

} // namespace fw
