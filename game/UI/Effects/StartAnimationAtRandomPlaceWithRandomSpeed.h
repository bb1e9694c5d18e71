#pragma once
// Starts its animator's current state at a random point, so copies of one animation do not
// move in step.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class StartAnimationAtRandomPlaceWithRandomSpeed : public engine::MonoBehaviour {
protected:
    void OnEnable() override;
};

} // namespace game
