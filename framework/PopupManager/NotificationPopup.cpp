/*
 * Fills an alert with its text and icon, then lets the open mode decide what follows: one mode
 * brings up the accept button after the wait, another reports to the caller after it, and the
 * remaining two start no timer.
 */
#include "framework/PopupManager/NotificationPopup.h"

#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fw {

void NotificationPopup::Configure(const NotificationData& data) {
    if (_message) _message->text = data.localizedText;
    if (iconRenderer) {
        iconRenderer->sprite = data.icon;
        iconRenderer->gameObject()->SetActive(data.icon != nullptr);
    }
    callerCommand = data.command;
    switch (data.openMode) {
    case StoryAlertOpenMode::waitToCloseByUserInput:
        if (_acceptButton) _acceptButton->gameObject()->SetActive(false);
        StartCoroutine(ShowAcceptAfter(data.waitTime));
        break;
    case StoryAlertOpenMode::waitToAutoClose:
        if (_acceptButton) _acceptButton->gameObject()->SetActive(false);
        StartCoroutine(FinishAfter(data.waitTime));
        break;
    case StoryAlertOpenMode::wait:
    case StoryAlertOpenMode::close: break;
    }
}

engine::Routine NotificationPopup::ShowAcceptAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (_acceptButton) _acceptButton->gameObject()->SetActive(true);
}

// Only tells the handler and does not close the popup itself. The handler is held weakly, so one
// destroyed during the wait is skipped.
engine::Routine NotificationPopup::FinishAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (auto command = callerCommand.lock()) command->OnPopupFinish();
}

} // namespace fw
