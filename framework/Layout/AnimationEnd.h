#pragma once
// An animation-event target that ends an animation: switches objects on and off, then removes
// its own object.
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace fw {

class AnimationEnd : public engine::MonoBehaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> turnOnOnEnd;
    std::vector<engine::Handle<engine::GameObject>> turnOffOnEnd;

    void AnimationHasEnded();

protected:
    // Registers AnimationHasEnded as the handler of the animator's event of that name.
    void Awake() override;
};

} // namespace fw
