#pragma once
// The pet's pointer events. This file holds the lift of the finger over the pet that petting
// follows; the collider's other events join later.
#include "engine/core/Event.h"

namespace game {

class PetInput {
public:
    // The finger was lifted over the pet.
    static engine::Event<>& PointerUpInput();
};

} // namespace game
