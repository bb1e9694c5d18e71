#pragma once
// Where a reward flight lands.

namespace game {

enum class eParticleTarget : int { coins = 0, gems = 1, expBar = 2 };

} // namespace game
