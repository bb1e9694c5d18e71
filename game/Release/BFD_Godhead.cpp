/*
 * Switches its own object on or off, and passes the current axolotl's identifier to the serpent
 * path held by the canvas manager's book, doing nothing when either is absent.
 */
#include "game/Release/BFD_Godhead.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Release/SerpentPath.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {

void BFD_Godhead::TriggerGodHead() { gameObject()->SetActive(true); }

void BFD_Godhead::Disable() { gameObject()->SetActive(false); }

void BFD_Godhead::TriggerSnake() {
    auto* cm = CanvasManager::instance.Get();
    if (auto* path = cm ? cm->book.snakePath.Get() : nullptr)
        path->AddAxolotlToPath(AxolotlEvolution::GetAxolotlIdentifier());
}

} // namespace game
