#include "game/MiniGames/Snake/Collectible.h"

#include "game/Interactions/FunBehaviour.h"
#include "game/MiniGames/Snake/SnakeView.h"
#include "game/Needs/LoveTimer.h"

namespace game {

void Collectible::Start() { MoveToRandomPosition(); }

void Collectible::MoveToRandomPosition() {
    transform()->SetPosition(snake::RandomPointInView(padding));
    // The love need is kept as its timer's start date: move the date too, or the main scene's
    // timer would read the bonus away when the player comes back.
    LoveTimer::AddValueOf(static_cast<int>(funBonus));
    FunBehaviour::SetFunValue(FunBehaviour::funValue() + funBonus);
}

} // namespace game
