#pragma once
// Centres its camera sideways on a target once, when it starts.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class CameraBehaviour : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Transform> target;

protected:
    void Start() override;
};

} // namespace game
