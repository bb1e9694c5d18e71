/*
 * Passes a redraw request on to the current ExperienceBehaviour; without one, nothing happens.
 */
#include "game/Stickers/StickerBarUpdater.h"

#include "game/Evolution/ExperienceBehaviour.h"

namespace game {

void StickerBarUpdater::UpdateBar() {
    if (auto* growth = ExperienceBehaviour::instance.Get()) growth->UpdateCurrentSticker();
}

} // namespace game
