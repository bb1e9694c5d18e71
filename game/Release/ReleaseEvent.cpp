/*
 * Drives a release from animation-style hooks and one timed coroutine. PositionEvent centres the
 * pet and the background, then starts ReleaseSequence, which opens the serpent path and adds the
 * axolotl to it. The end comes from the other side: closing the path calls DeactivateRelease.
 */
#include "game/Release/ReleaseEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Release/SerpentPath.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

} // namespace

void ReleaseEvent::OnEnable() {
    Show(releaseNet, true);
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::Whoosh1);
}

void ReleaseEvent::PositionEvent() {
    if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
    if (auto* cam = engine::Camera::main(); cam && bfdBackground) {
        // Half the width and height give the screen's middle, and the near clip distance gives the
        // depth that ScreenToWorldPoint needs.
        const engine::Vector3 centre{engine::Screen::width() / 2.f, engine::Screen::height() / 2.f, cam->nearClipPlane};
        bfdBackground->SetPosition(cam->ScreenToWorldPoint(centre));
    }
    StartCoroutine(ReleaseSequence());
}

engine::Routine ReleaseEvent::ReleaseSequence() {
    if (auto* cm = CanvasManager::instance.Get()) cm->HideAllMenu(false);
    if (disableEvolveButton) disableEvolveButton();
    co_await engine::WaitForSeconds(0.45f);
    if (animTransition) animTransition->SetTrigger("Enter");
    co_await engine::WaitForSeconds(0.5f);
    // The path object goes active half a second before the axolotl is added, because
    // AddAxolotlToPath starts its coroutines on that object.
    if (serpentPath) serpentPath->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    Show(releaseNet, false);
    Show(releaseBFD, false);
    // Reached about 1.45 seconds after the start: 0.45 + 0.5 + 0.5.
    if (serpentPath) serpentPath->AddAxolotlToPath(AxolotlEvolution::GetAxolotlIdentifier());
    co_await engine::WaitForSeconds(2.0f);
}

void ReleaseEvent::DeactivatePet() {
    if (auto* pet = PetBehaviour::instance.Get()) pet->gameObject()->SetActive(false);
}

void ReleaseEvent::ChangeToHab() {
    if (serpentPath) serpentPath->AddAxolotlToPath(AxolotlEvolution::GetAxolotlIdentifier());
}

// Called by SerpentPath::CloseCodex when a new axolotl was added; the object switches itself off
// last.
void ReleaseEvent::DeactivateRelease() {
    CameraDrag::SetLocked(false, "ReleaseEvent");
    if (stopCameraFollow) stopCameraFollow();
    Show(eggGacha, true);
    gameObject()->SetActive(false);
}

} // namespace game
