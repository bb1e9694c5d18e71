#pragma once
// Moves a pointer sideways under the finger, scaled by an offset.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class MovePointer : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Transform> pointer;
    float offset = 1.f;

protected:
    void Update() override;
};

} // namespace game
