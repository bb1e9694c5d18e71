#pragma once
// Spins while the ball minigame is on.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class RotateBall : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> ballMinigame;
    float speed = 0.f; // degrees

protected:
    void Update() override;
};

} // namespace game
