#pragma once
// The pet's root object: wandering between waypoints and walks to a chosen point. This file
// holds what the wallet and the timers reach; the movement joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class PetBehaviour : public engine::MonoBehaviour {
public:
    // Set when the component starts.
    static inline engine::Handle<PetBehaviour> instance;

    // Wandering goes on after a sequence held the pet still.
    void ResumeMoving() {}

protected:
    void Start() override;
};

} // namespace game
