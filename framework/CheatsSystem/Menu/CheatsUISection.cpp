/*
 * Gives results two ways into the menu, the manager's notice and a page's own NotifyResult call;
 * both end in onResultChanged and are dropped while it is unset.
 */
#include "framework/CheatsSystem/Menu/CheatsUISection.h"

#include "framework/CheatsSystem/CheatsManager.h"

namespace fw {

void CheatsUISection::Awake() {
    resultNotice_ =
        CheatsManager::OnResultNotifyCheatSystem.Subscribe([this](const std::string& text) { NotifyResult(text); });
}

void CheatsUISection::Enable() { gameObject()->SetActive(true); }

void CheatsUISection::Disable() { gameObject()->SetActive(false); }

void CheatsUISection::NotifyResult(const std::string& text) {
    if (onResultChanged) onResultChanged(text);
}

} // namespace fw
