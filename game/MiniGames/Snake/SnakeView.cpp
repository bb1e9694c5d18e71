/*
 * Derives positions from InputManager's static corners, read afresh at each call.
 */
#include "game/MiniGames/Snake/SnakeView.h"

#include "engine/core/Random.h"

#include "game/Input/InputManager.h"

namespace game::snake {

engine::Vector3 RandomPointInView(float padding) {
    const engine::Vector3 tl = InputManager::topLeftCorner;
    const engine::Vector3 br = InputManager::botRightCorner;
    // The y range starts at the bottom-right corner, the lower one. With x from -5 to 5 and
    // padding 0.4, x falls between -4.6 and 4.6.
    return {engine::Random::Range(tl.x + padding, br.x - padding),
            engine::Random::Range(br.y + padding, tl.y - padding), 0.f};
}

engine::Vector3 ParkingSpot(float depth) {
    return {InputManager::topLeftCorner.x - 100.f, InputManager::topLeftCorner.y - 100.f, depth};
}

} // namespace game::snake
