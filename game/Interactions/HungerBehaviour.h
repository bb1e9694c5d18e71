#pragma once
// Feeding. This file holds what the camera reaches; the feeding itself joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class HungerBehaviour : public engine::MonoBehaviour {
public:
    // Ends feeding and hides the food menu.
    virtual void Finish() {}
};

} // namespace game
