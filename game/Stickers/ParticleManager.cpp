/*
 * Settles rewards on the spot: experience goes straight to AxolotlEvolution, and SpawnBunch runs
 * its landing callbacks in a loop before it returns, leaving origin, sprite, target, colour and
 * delay unused.
 */
#include "game/Stickers/ParticleManager.h"

#include "engine/core/ProcessReset.h"
#include "game/Pet/AxolotlEvolution.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"ParticleManager", [] { ParticleManager::instance.Reset(); }};
} // namespace

void ParticleManager::SpawnExperience(float amount) { AxolotlEvolution::AddExp(amount); }

void ParticleManager::SpawnBunch(int count, engine::Vector3, std::shared_ptr<engine::Sprite>, eParticleTarget,
                                 engine::Color, float, std::function<void()> endCallback,
                                 std::function<void()> intervalCallback, std::function<void()> spawnCallback) {
    // With count 3 the landings run interval, interval, end, each followed by spawnCallback; a
    // count of zero or less runs nothing, not even endCallback.
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        if (last && endCallback) endCallback();
        if (!last && intervalCallback) intervalCallback();
        if (spawnCallback) spawnCallback();
    }
}

} // namespace game
