/*
 * Fades the reveal's curtain in and out and gates the tap that closes it. Show() blocks the exit
 * button, raises the alpha, then switches its own object off and opens the pearltle object. Hid()
 * lowers the alpha and, after a pause, sets canTap, without which FinishBFD() does nothing.
 * EndExperienceBFD() and DisableBFD() are separate steps that the fades do not call.
 */
#include "game/Evolution/HidCanvas.h"

#include "engine/prefs/PlayerPrefs.h"

#include "game/Camera/CameraDrag.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Notifications/NotificationController.h"
#include "game/Pet/PetBehaviour.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {

void HidCanvas::OnEnable() { HideShareButton(); }

void HidCanvas::HideShareButton() {
    if (auto* b = shareButton.Get()) b->gameObject()->SetActive(false);
}

void HidCanvas::Show() {
    CameraDrag::SetLocked(false, "HidCanvas");
    if (auto* cam = CameraDrag::instance.Get()) cam->followTarget = false;
    if (auto* anim = animTransition.Get()) anim->SetTrigger("Enter");
    if (auto* exit = exitButton.Get()) exit->SetInteractable(false);
    StartCoroutine(FadeIn());
}

// From alpha 0, steps of 0.2 every 0.05 seconds take about a quarter of a second, after a
// one-second delay. The curtain's handle is tested again after each wait, as it may be gone by
// then.
engine::Routine HidCanvas::FadeIn() {
    co_await engine::WaitForSeconds(fadeInDelay);
    while (canvas && canvas->alpha < 1.f) {
        canvas->alpha += fadeInStep;
        co_await engine::WaitForSeconds(fadeInWait);
    }
    // Deactivating stops this routine at its next wait; nothing waits after this point.
    gameObject()->SetActive(false);
    if (auto* ui = CanvasManager::instance.Get())
        if (auto* opener = ui->reveals.pearltle.Get()) opener->SetActive(true);
    // Undoes the block set in Show(); without it the button would stay unusable after the fade.
    if (auto* exit = exitButton.Get()) exit->SetInteractable(true);
}

void HidCanvas::Hid() { StartCoroutine(FadeOut()); }

engine::Routine HidCanvas::FadeOut() {
    while (canvas && canvas->alpha > 0.f) {
        canvas->alpha -= fadeOutStep;
        co_await engine::WaitForSeconds(fadeOutWait);
    }
    // A tap counts only two seconds after the fade, which itself lasts about one second from alpha
    // 1.
    co_await engine::WaitForSeconds(tapDelay);
    canTap = true;
}

void HidCanvas::FinishBFD() {
    if (!canTap) return;
    if (auto* own = GetComponent<engine::Animator>()) own->SetTrigger("Exit");
    CameraDrag::SetLocked(false, "HidCanvas");
    if (auto* pet = PetBehaviour::instance.Get()) pet->ResumeMoving();
    // Cleared so that a second tap cannot trigger Exit again before another FadeOut() has
    // finished.
    canTap = false;
}

void HidCanvas::EndExperienceBFD() {
    auto* exp = ExperienceBehaviour::instance.Get();
    if (!exp) return;
    exp->isEvolving = false;
    if (exp->sound.closedBookSnap) exp->sound.closedBookSnap->TransitionTo(closedBookSeconds);
}

void HidCanvas::DisableBFD() { gameObject()->SetActive(false); }

void HidCanvas::ShareScreen() {
    HideShareButton();
    if (auto* share = screenShare.Get()) share->TakeScreenshot(true, 0);
}

void HidCanvas::ShareRectScreen(engine::RectTransform*) { ShareScreen(); }

void HidCanvas::ShareAxologScreen() {
    if (auto* share = screenShare.Get()) share->TakeScreenshot(false, 0);
}

void HidCanvas::ShareAxologScreenRect(engine::RectTransform* area) {
    if (auto* share = screenShare.Get()) share->TakeScreenshotRect(area, false, 0);
}

void HidCanvas::CheckNotificationIOS() {
    if (engine::PlayerPrefs::HasKey(iosPromptKey)) engine::PlayerPrefs::DeleteKey(iosPromptKey);
    NotificationController::RegisterNotifications();
}

void HidCanvas::WaitWalk() { StartCoroutine(WaitWalkRoutine()); }

engine::Routine HidCanvas::WaitWalkRoutine() { co_await engine::WaitForSeconds(1.f); }

} // namespace game
