#pragma once
// The main camera's drag and pet follow. This file holds the flags other features set and read;
// the drag itself joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class CameraDrag : public engine::MonoBehaviour {
public:
    // The first created.
    static inline engine::Handle<CameraDrag> instance;
    // While true, drags and releases do not move the camera.
    static inline bool Locked = false;

    // The camera follows the pet.
    bool followTarget = false;

    void EnableFollow() { followTarget = true; }
    void DisableFollow() { followTarget = false; }

    // The instance's followTarget; false without a camera drag.
    static bool IsFollowing() { return instance && instance->followTarget; }

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};

} // namespace game
