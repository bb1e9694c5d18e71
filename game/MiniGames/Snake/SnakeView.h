#pragma once
// Points of the snake minigame's view: a random point inside it (kept `padding` from its edges)
// and the parking spot far outside it where unused objects wait.
#include "engine/core/Vector3.h"

namespace game::snake {

engine::Vector3 RandomPointInView(float padding);
engine::Vector3 ParkingSpot(float depth);

} // namespace game::snake
