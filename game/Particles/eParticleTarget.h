#pragma once
// The heads-up display points that reward flights aim at; indexes ParticleManager::ParticleTargets.
namespace game {

enum class eParticleTarget { expBar = 0, exp2 = 1, exp3 = 2, coins = 3, explore = 4 };

inline constexpr int eParticleTargetCount = 5;

} // namespace game
