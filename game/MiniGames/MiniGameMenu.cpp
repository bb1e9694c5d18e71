/*
 * Toggles the circle menu over the pet. OpenMenu either shows the circle, shuts the canOpen gate
 * and arms a close timer, or, when the gate is shut or lastTick has not passed, hides the circle
 * and opens the gate. SetExit keeps the animator's bool and the circle's active state opposite,
 * and isOpen and LateUpdate read that active state, so the circle itself records whether the menu
 * shows.
 */
#include "game/MiniGames/MiniGameMenu.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include "game/MiniGames/MinigameBubble.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Tutorial/TutorialManager.h"

#include <string>

namespace game {
namespace {
engine::ProcessResetRegistration resetGate{"MiniGameMenu", [] {
                                               MiniGameMenu::SetCanOpen(true, "MiniGameMenu");
                                               MiniGameMenu::lastTick = 0.0f;
                                               MiniGameMenu::instance.Reset();
                                           }};
} // namespace

void MiniGameMenu::SetCanOpen(bool open, std::string_view by) {
    // Only a change is logged; setting the value it already has leaves no trace.
    if (canOpen != open)
        engine::Log::Debug(std::string("MiniGameMenu.canOpen = ") + (open ? "true" : "false") + " by " +
                           std::string(by));
    canOpen = open;
}

void MiniGameMenu::Start() {
    instance = this;
    SetExit(true);
}

// Switched on again after a game, the menu shows closed, as its animation starts from rest.
void MiniGameMenu::OnEnable() {
    if (auto* c = circle.Get()) c->SetActive(false);
}

void MiniGameMenu::LateUpdate() {
    auto* c = circle.Get();
    auto* target = follow.Get();
    auto* camera = engine::Camera::main();
    if (!c || !c->activeSelf() || !target || !camera) return;
    const engine::Vector3 p = camera->WorldToScreenPoint(target->position());
    c->transform()->SetPosition({p.x, p.y, 0.0f});
}

void MiniGameMenu::OnDestroy() {
    // A newer menu may have registered itself since, so only this menu's own registration is
    // cleared.
    if (instance.Get() == this) instance.Reset();
}

void MiniGameMenu::AddOpenMenu() {
    if (!TutorialManager::IsFirstTutorialDone()) return;
    OpenMenu();
}

void MiniGameMenu::OpenMenu() {
    // The comparison is strict: with lastTick at 10, a request at time 10 goes to the closing
    // branch and one at 10.1 can open.
    if (canOpen && lastTick < engine::Time::time()) {
        // During the bubble game the request is dropped before the gate or the timer is touched.
        if (MinigameBubble::onPlay) return;
        SetExit(false);
        if (animator) animator->SetTrigger("Enter");
        if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
        SetCanOpen(false, "MiniGameMenu");
        // The close timer runs on game time and outlives the menu's deactivation, so a game
        // started from the menu cannot leave the gate shut.
        CancelInvoke();
        Invoke(
            [this] {
                SetCanOpen(true, "MiniGameMenu");
                SetExit(true);
            },
            openSeconds);
        return;
    }
    // A second request within openSeconds lands here, because the first one shut the gate. Without
    // the cancel, the pending timer would still open the gate later, even if another caller had
    // shut it in between.
    CancelInvoke();
    SetExit(true);
    SetCanOpen(true, "MiniGameMenu");
}

void MiniGameMenu::SetExit(bool exit) {
    if (animator) animator->SetBool("Exit", exit);
    if (auto* c = circle.Get()) c->SetActive(!exit);
}

bool MiniGameMenu::isOpen() const {
    auto* c = circle.Get();
    return c && c->activeSelf();
}

} // namespace game
