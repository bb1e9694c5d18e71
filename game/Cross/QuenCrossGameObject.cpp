/*
 * Keeps a row's game and passes it on to its icon, name and install button, skipping those not
 * set.
 */
#include "game/Cross/QuenCrossGameObject.h"

namespace game {

void QuenCrossGameObject::SetGame(const QuenGame& game) {
    _game = game;
    if (auto* icon = storeIcon.Get()) icon->SetGame(game);
    if (auto* name = gameName.Get()) name->SetGame(game);
    if (auto* install = installButton.Get()) install->SetGame(game);
}

} // namespace game
