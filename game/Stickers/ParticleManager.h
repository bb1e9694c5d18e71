#pragma once
// Reward flights. This file holds the entry points the care actions call; the flights join
// later, and until then every flight lands at once so no reward is lost.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/Stickers/eParticleTarget.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class ParticleManager : public engine::MonoBehaviour {
public:
    static inline engine::Handle<ParticleManager> instance;

    std::vector<std::shared_ptr<engine::Sprite>> ParticleSprites;
    std::vector<engine::Color> particleColors;

    // One self-collecting experience sticker worth the amount.
    static void SpawnExperience(float amount);
    // `count` flights from `origin`, `delay` seconds apart; the last lands with `endCallback`,
    // the others with `intervalCallback`; `spawnCallback` runs after each start.
    void SpawnBunch(int count, engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                    eParticleTarget target, engine::Color color, float delay,
                    std::function<void()> endCallback, std::function<void()> intervalCallback,
                    std::function<void()> spawnCallback = {});

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};

} // namespace game
