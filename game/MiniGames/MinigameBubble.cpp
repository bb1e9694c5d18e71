/*
 * Starts and ends the bubble game by switching shared state in pairs. OnPointerClick shows the
 * game and its screen, raises onPlay, hides the menu and parts of the canvas, and locks the camera
 * and Pearltle; FinishGame puts these back. While onPlay is true, MiniGameMenu::OpenMenu ignores
 * requests. Each handle is checked separately, so an absent object skips just its own step.
 */
#include "game/MiniGames/MinigameBubble.h"

#include "engine/core/ProcessReset.h"

#include "game/Camera/CameraDrag.h"
#include "game/DailyReward/Pearltle.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Pet/PetBehaviour.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"MinigameBubble", [] {
                                           MinigameBubble::onPlay = false;
                                           MinigameBubble::instance.Reset();
                                       }};

void Show(const engine::Handle<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}
} // namespace

void MinigameBubble::Start() { instance = this; }

void MinigameBubble::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void MinigameBubble::OnPointerClick() {
    auto* pet = PetBehaviour::instance.Get();
    if (pet) pet->CallCenterAxolotl();
    if (auto* game = miniGame.Get()) {
        game->SetActive(true);
        engine::Vector3 at = game->transform()->position();
        // Only x follows the pet: with the pet at x 2 the game stands at 2.5. Without a pet it
        // keeps its own position.
        if (pet) at.x = pet->transform()->position().x + gameOffsetX;
        game->transform()->SetPosition(at);
    }
    Show(screen, true);
    onPlay = true;
    if (auto* menu = miniGameMenu.Get()) {
        // This leaves the circle active while the menu is switched off; MiniGameMenu::OnEnable
        // hides it when FinishGame switches the menu back on.
        menu->SetExit(false);
        menu->gameObject()->SetActive(false);
    }
    if (auto* canvas = CanvasManager::instance.Get()) {
        canvas->MinigameUI(false);
        Show(canvas->hud.uppperButtons, false);
        canvas->EnableActivitiesUI(false);
    }
    CameraDrag::SetLocked(true, "MinigameBubble");
    Pearltle::canOpen = false;
}

void MinigameBubble::FinishGame() {
    Show(miniGame, false);
    Show(screen, false);
    onPlay = false;
    if (auto* canvas = CanvasManager::instance.Get()) canvas->MinigameUI(true);
    if (auto* pet = PetBehaviour::instance.Get()) pet->ResumeMoving();
    if (auto* menu = miniGameMenu.Get()) menu->gameObject()->SetActive(true);
    CameraDrag::SetLocked(false, "MinigameBubble");
    if (auto* canvas = CanvasManager::instance.Get()) {
        canvas->EnableActivitiesUI(true);
        Show(canvas->hud.uppperButtons, true);
    }
    Pearltle::canOpen = true;
}

} // namespace game
