#pragma once
// The pet's root object: wandering between waypoints and walks to a chosen point. This file
// holds what the wallet and the timers reach; the movement joins later.
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>

namespace game {

class PetBehaviour : public engine::MonoBehaviour {
public:
    // Set when the component starts.
    static inline engine::Handle<PetBehaviour> instance;

    // Walks the pet to the tank's centre, then runs the callback (if any).
    void CallCenterAxolotl(std::function<void()> onArrived = {});
    void ResumeMoving();
    void StopMoving();
    // Where the pet walks next.
    engine::Vector3 newPos;

protected:
    void Start() override;
};

} // namespace game
