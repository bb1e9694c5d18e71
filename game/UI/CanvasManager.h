#pragma once
// The screen switchboard. This file holds what the camera and the reveal reach; the switchboard
// itself joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class CanvasManager : public engine::MonoBehaviour {
public:
    static inline engine::Handle<CanvasManager> instance;

    // The food menu; open while active.
    engine::Handle<engine::GameObject> foodMenu;
    // The daily reward's opener.
    engine::Handle<engine::GameObject> pearltle;

protected:
    void Awake() override { instance = this; }
};

} // namespace game
