/*
 * Shows, hides and reports the privacy notice through two children, one per orientation, and
 * stores its acceptance.
 */
#include "framework/SplashScreen/GDPRPopUp.h"

#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fw {

void GDPRPopUp::SetGDPRStatus(bool value) {
    // Read at each call; a square screen counts as portrait.
    bool landscape = engine::Screen::width() > engine::Screen::height();
    auto& child = landscape ? GDPRChildLandscape : GDPRChildPortrait;
    if (child) child->SetActive(value);
}

bool GDPRPopUp::IsGDPROn() const {
    return (GDPRChildPortrait && GDPRChildPortrait->activeSelf()) ||
           (GDPRChildLandscape && GDPRChildLandscape->activeSelf());
}

void GDPRPopUp::AcceptAndKill() {
    engine::PlayerPrefs::SetInt(kHasShownKey, 1);
    // Both are hidden because the screen may have turned since the notice was shown.
    if (GDPRChildPortrait) GDPRChildPortrait->SetActive(false);
    if (GDPRChildLandscape) GDPRChildLandscape->SetActive(false);
}

} // namespace fw
