#pragma once
// A treat of the snake minigame: each one eaten raises the fun value and the treat jumps elsewhere.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class Collectible : public engine::MonoBehaviour {
public:
    static constexpr float funBonus = 3.f;

    float padding = 0.4f;

    // Moves it to a random point in view and pays the fun bonus.
    void MoveToRandomPosition();

protected:
    void Start() override;
};

} // namespace game
