#pragma once
// When the main scene lets its crustaceans come: once the first tutorial is over, and while the
// player looks at the tank itself, not the end-game tank, the treasure cove or a minigame.
// It stops and restarts the generator as that changes.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Crustaceans/CrustaceanManager.h"

#include <vector>

namespace content {

class CrustaceanSchedule : public engine::MonoBehaviour {
public:
    engine::Handle<game::CrustaceanManager> manager;
    // While any of these shows, the tank is out of sight.
    std::vector<engine::Handle<engine::GameObject>> awayScreens;

    bool Wanted() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool running_ = false;
};

} // namespace content
