/*
 * Decides how a link leaves the app. A player not counted as a minor goes straight to the address;
 * for a minor a confirmation is found and the address is opened from its callback.
 */
#include "game/UI/OutOfAppLink.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "framework/Core/CCPA.h"
#include "framework/Core/Quen.h"
#include "framework/PopupManager/OutOfAppPopup.h"
#include "framework/PopupManager/PopupNavigationController.h"

namespace game {

fw::OutOfAppPopup* FindOutOfAppPopup() {
    if (auto* loaded = engine::FindObjectOfType<fw::OutOfAppPopup>(true)) return loaded;
    if (auto* popups = fw::Quen::PopUp()) return popups->GetPopup<fw::OutOfAppPopup>();
    return nullptr;
}

bool OpenOutOfAppLink(const std::string& url, fw::OutOfAppPopup* confirm) {
    if (!fw::CCPA::isMinor()) {
        engine::Application::OpenURL(url);
        return true;
    }
    if (!confirm) confirm = FindOutOfAppPopup();
    if (!confirm) {
        engine::Log::Warning("No leave-the-app confirmation to show; the link stays closed");
        return false;
    }
    confirm->transform()->SetAsLastSibling();
    // The link is copied into the callback because the caller's string may be gone by the time the
    // player answers.
    confirm->Show([url] { engine::Application::OpenURL(url); });
    // True means the prompt was shown, not that the link opened.
    return true;
}

} // namespace game
