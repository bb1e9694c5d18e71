#pragma once
// The swimmer of the snake minigame: swims forward without stopping, turns while a finger holds
// one half of the screen, wraps around the view's edges, eats treats, takes coins and spins for
// a while after touching a hazard. Its back button returns to the main scene.
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class InputManager;

class SnakePlayer : public engine::MonoBehaviour {
public:
    static constexpr float hurtSpinSeconds = 2.f;
    static constexpr float hurtRestSeconds = 0.5f;

    engine::Handle<InputManager> input;
    float maxSpeed = 1.f;
    float maxRot = 90.f;
    bool mode = true;
    engine::Vector3 topLeftCorner{};
    engine::Vector3 botRightCorner{};
    float radius = 0.f;
    float angleDelta = 0.f;
    bool isHurt = false;
    // The spin of the last hurt, degrees a frame.
    float hurtSpin = 0.f;

    void TurnLeft() { angleDelta = maxRot; }
    void TurnRight() { angleDelta = -maxRot; }
    // Loads the main scene afresh in place of this one.
    void LoadMainScene();

    // One swimming step of `dt` seconds (move, turn, wrap); the turn request is used up.
    void Swim(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Routine Hurt();

    engine::Subscription left_, right_;
    engine::Coroutine hurt_;
};

} // namespace game
