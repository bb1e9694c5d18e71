/*
 * Keeps at most one privacy centre popup, tracked by currentPopup. Opening picks a template,
 * replaces any earlier popup and gives the new one a pointer to this controller, through which its
 * close and opt-out buttons come back here.
 */
#include "framework/SplashScreen/PrivacyCenterController.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"

#include "framework/Core/CCPA.h"
#include "framework/SplashScreen/PrivacyCenterPopup.h"

namespace fw {

bool PrivacyCenterController::IsLandscape() { return engine::Screen::width() > engine::Screen::height(); }

void PrivacyCenterController::OpenPrivacyCenter() {
    const std::string path = std::string(POPUP_PATH) + (IsLandscape() ? LANDSCAPE_POPUP : PORTRAIT_POPUP);
    // Checked before the old popup is destroyed, so a missing template leaves an open one in
    // place.
    if (!engine::Templates::Has(path)) {
        engine::Log::Error("Popup prefab not found at path: " + path);
        return;
    }
    if (currentPopup) engine::Destroy(currentPopup.Get());
    currentPopup = engine::Instantiate(engine::Template(path), popupParent.Get());
    if (!currentPopup) return;
    if (auto* group = currentPopup->GetComponent<engine::CanvasGroup>()) {
        // Set here so that a template saved faded out or not clickable still opens usable.
        group->alpha = 1.f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    // Init precedes SetActive, so a popup from an inactive template has its controller before it
    // is switched on.
    if (auto* popup = currentPopup->GetComponent<PrivacyCenterPopup>()) popup->Init(this);
    currentPopup->SetActive(true);
}

void PrivacyCenterController::ClosePrivacyCenter() {
    if (currentPopup) engine::Destroy(currentPopup.Get());
    currentPopup = nullptr;
}

void PrivacyCenterController::OnOptoutButton(bool value) { CCPA::GDPROptOut(value ? 0 : 1); }

} // namespace fw
