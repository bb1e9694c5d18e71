#pragma once
// The main camera's drag. This file holds the lock that undisturbed sequences set; the drag,
// the slide and the follow join later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class CameraDrag : public engine::MonoBehaviour {
public:
    // Set while a sequence must not be disturbed by panning.
    static inline bool Locked = false;
    static inline engine::Handle<CameraDrag> instance;

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};

} // namespace game
