#pragma once
// An animation hook: a tenth of a second after it fires, the evolution reveal runs on this
// object.
#include "engine/scene/MonoBehaviour.h"

#include <functional>

namespace game {

class ActivateEvolutionAnimation : public engine::MonoBehaviour {
public:
    // The growth component's reveal sequence, wired by the scene.
    std::function<engine::Routine()> waitForBFD;

    void ActivateAnimation();
};

} // namespace game
