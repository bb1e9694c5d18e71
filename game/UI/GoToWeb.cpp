/*
 * Opens the stored page through OpenOutOfAppLink; the confirmation is looked up only for a minor
 * and kept in alertBox for later taps.
 */
#include "game/UI/GoToWeb.h"

#include "engine/core/Log.h"

#include "framework/Core/CCPA.h"
#include "framework/PopupManager/OutOfAppPopup.h"

#include "game/UI/OutOfAppLink.h"

namespace game {

void GoToWeb::OpenWebPage() {
    if (webpage.empty()) {
        engine::Log::Info("GoToWeb: no page to open yet");
        return;
    }
    if (fw::CCPA::isMinor() && !alertBox) alertBox = FindOutOfAppPopup();
    OpenOutOfAppLink(webpage, alertBox.Get());
}

} // namespace game
