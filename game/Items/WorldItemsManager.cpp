/*
 * Runs the cove's opening, reveal and exit as timed coroutines. InitializeFromMenu hides the
 * interface and plays the transition before the pet and scenery change, while InitializeWorld is
 * the path after a find: it places the treasures and starts Reveal if a newest one is stored. Exit
 * brings back the pet, camera and interface, then switches the object off, and OnDisable restores
 * the scenery.
 */
#include "game/Items/WorldItemsManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Chests/AxolotlChest.h"
#include "game/Items/ItemController.h"
#include "game/Particles/ParticleEmitterController.h"
#include "game/Pet/PetBehaviour.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include <algorithm>

namespace game {
namespace {

engine::ProcessResetRegistration reset{"WorldItemsManager", [] { WorldItemsManager::startBFDShowItemRoutine = true; }};

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace

// The back button stays off until EnterFromMenu or Reveal turns it on, late in their sequences.
void WorldItemsManager::OnEnable() { Show(goBackUI, false); }

void WorldItemsManager::OnDisable() {
    // The back button lives on the interface, not under the cove: it leaves with the cove.
    Show(goBackUI, false);
    // Restoring here rather than in Exit covers every way the cove can be switched off.
    Show(tanksAbeEdit, true);
    for (const auto& go : toHide) Show(go, true);
    if (auto* cm = CanvasManager::instance.Get()) cm->EnableActivitiesUI(true);
}

// The index in items is the item id, and worldID serves as the room. Run again on each opening, it
// also hides treasures that have no key.
void WorldItemsManager::PlaceTreasures() {
    for (std::size_t id = 0; id < items.size(); ++id)
        Show(items[id], ItemController::isItemUnlocked(static_cast<int>(id), worldID));
}

void WorldItemsManager::SetUIStatus(int, bool status) {
    auto* cm = CanvasManager::instance.Get();
    if (!cm) return;
    cm->HideAllMenu(status);
    cm->EnableActivitiesUI(status);
}

// Only the height changes; the pet keeps its x and z.
void WorldItemsManager::MovePetToCove() {
    PetBehaviour* pet = PetBehaviour::instance.Get();
    if (!pet || !treasureCovePos) return;
    engine::Vector3 at = pet->transform()->position();
    at.y = treasureCovePos->position().y;
    pet->transform()->SetPosition(at);
}

// The bounds check lets a scene list fewer than three objects.
void WorldItemsManager::HideToHide(std::size_t index) {
    if (index < toHide.size()) Show(toHide[index], false);
}

void WorldItemsManager::InitializeFromMenu() {
    PlaceTreasures();
    SetUIStatus(0, false);
    StartCoroutine(EnterFromMenu());
}

engine::Routine WorldItemsManager::EnterFromMenu() {
    if (auto* a = animTransition.Get()) a->SetTrigger("Enter");
    // The scenery and the pet change only after this wait, which gives the transition time to
    // play.
    co_await engine::WaitForSeconds(enterSeconds);
    Show(tanksAbeEdit, false);
    MovePetToCove();
    Show(goBackUI, true);
    HideToHide(2);
    if (auto* pet = PetBehaviour::instance.Get()) pet->StopMoving();
}

void WorldItemsManager::WaitToOpen() { StartCoroutine(OpenAfterWait()); }

engine::Routine WorldItemsManager::OpenAfterWait() {
    co_await engine::WaitForSeconds(chestWait);
    // The pet and its chest are looked up after the wait, so one that is absent by then is
    // skipped.
    if (auto* pet = PetBehaviour::instance.Get(); pet && pet->Chest) pet->Chest->EnableVisual();
    Show(tanksAbeEdit, false);
    MovePetToCove();
    HideToHide(2);
}

void WorldItemsManager::InitializeWorld() {
    Show(goBackUI, false);
    PlaceTreasures();
    // -1 means nothing to reveal: it is the default for a missing key and the value Reveal writes
    // when done.
    lastItemID = engine::PlayerPrefs::GetInt(ItemController::lastItemKey, -1);
    if (lastItemID >= 0 && !ItemController::IsValidItem(lastItemID, worldID)) {
        engine::Log::Warning("LastItemID out of range: " + std::to_string(lastItemID));
        lastItemID = -1;
    }
    // A reveal needs the cove on; while it is off the treasure simply stands in its place.
    if (lastItemID >= 0 && gameObject()->activeInHierarchy()) {
        // Stops a reveal still under way, so that two never move the camera and toggle the
        // treasure at once.
        if (reveal_.isRunning()) StopCoroutine(reveal_);
        reveal_ = StartCoroutine(Reveal());
    }
    if (auto* pet = PetBehaviour::instance.Get()) pet->StopMoving();
}

engine::Routine WorldItemsManager::Reveal() {
    // InitializeWorld starts this only with lastItemID at 0 or above, so the cast cannot wrap. The
    // id is copied because the member may change during the waits.
    const std::size_t id = static_cast<std::size_t>(lastItemID);
    engine::GameObject* item = id < items.size() ? items[id].Get() : nullptr;
    // PlaceTreasures has just switched the found treasure on; it is hidden again so that it can
    // appear with the puff.
    if (item) item->SetActive(false);
    auto released = engine::WaitUntil([] { return startBFDShowItemRoutine; });
    // Holds here while the chest popup has the flag cleared; ExitBFD lets it go on.
    co_await released;
    for (const auto& go : toHide) Show(go, false);
    if (engine::Camera* camera = engine::Camera::main(); camera && item) {
        engine::Vector3 at = camera->transform()->position();
        // A treasure at x = 15 moves the camera to 12.627 with the default limit, while one at x =
        // -3 is centred exactly.
        at.x = std::clamp(item->transform()->position().x, -cameraLimitX, cameraLimitX);
        camera->transform()->SetPosition(at);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::itemPoof);
    if (auto* emitter = ParticleEmitterController::instance.Get(); emitter && item) {
        engine::Vector3 at = item->transform()->position();
        at.z -= 0.5f;
        emitter->EmmitAtPosition(ParticleEmitterController::eParticleType::Poof, at, 25, false);
    }
    co_await engine::WaitForSeconds(0.1f);
    if (item) item->SetActive(true);
    // Cleared only once the treasure is visible. If the cove is switched off earlier, the key
    // survives and the next InitializeWorld starts the reveal again.
    engine::PlayerPrefs::SetInt(ItemController::lastItemKey, -1);
    co_await engine::WaitForSeconds(0.5f);
    Show(goBackUI, true);
}

void WorldItemsManager::OnExit() { StartCoroutine(Exit()); }

engine::Routine WorldItemsManager::Exit() {
    if (auto* a = animTransition.Get()) a->SetTrigger("Enter");
    co_await engine::WaitForSeconds(1.f);
    PetBehaviour* pet = PetBehaviour::instance.Get();
    if (pet) {
        engine::Vector3 at = pet->transform()->position();
        if (engine::Camera* camera = engine::Camera::main()) {
            // The middle of the screen in world space, for example pixel (540, 960) on a 1080 x
            // 1920 screen, puts the pet in view wherever the camera was dragged.
            at.x = camera->ScreenToWorldPoint({engine::Screen::width() / 2.f, engine::Screen::height() / 2.f, 0.f}).x;
        }
        if (pet->CenterPosition) at.y = pet->CenterPosition->position().y;
        pet->transform()->SetPosition(at);
    }
    // Following is on only for the quarter second below, time for the camera to move towards the
    // pet, and is switched off again afterwards.
    if (auto* drag = CameraDrag::instance.Get()) drag->EnableFollow();
    co_await engine::WaitForSeconds(0.25f);
    if (auto* cm = CanvasManager::instance.Get()) {
        cm->HideAllMenu(true);
        cm->EnableActivitiesUI(true);
    }
    if (auto* drag = CameraDrag::instance.Get()) drag->DisableFollow();
    // The pet was stopped when the cove opened; it swims again in the tank.
    if (pet) pet->ResumeMoving();
    gameObject()->SetActive(false); // last: hiding the cove ends this sequence
}

} // namespace game
