#pragma once
// Feeding. This file holds what the other care actions call; the activity joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class HungerBehaviour : public engine::MonoBehaviour {
public:
    // Set when the component starts, only if still empty.
    static inline engine::Handle<HungerBehaviour> instance;

    // Ends feeding.
    void Finish();

protected:
    void Start() override {
        if (!instance) instance = this;
    }
};

} // namespace game
