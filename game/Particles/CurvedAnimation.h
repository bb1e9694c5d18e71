#pragma once
// One flying reward sprite: a quadratic curve from its start to a fixed target in fixed steps,
// at most 5 s of game time; the arrival callback runs once when it lands, and the pool takes the
// sprite back one fixed step later.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace game {

class CurvedAnimation : public engine::MonoBehaviour {
public:
    using CurrencyDelegate = engine::Event<CurvedAnimation*>;

    static constexpr float flightDepth = -5.0f;
    static constexpr float deadlineSeconds = 5.0f;

    // Curve parameter added per fixed step.
    float speed = 0.06f;
    // Arrival callback of the current flight; cleared when it lands.
    std::function<void()> endCall;
    CurrencyDelegate AnimationEnd;
    CurrencyDelegate AnimationReset;

    // Restarts the flight if one runs; a null sprite keeps the previous one.
    void Play(std::shared_ptr<engine::Sprite> sprite, engine::Vector3 start, engine::Vector3 target,
              engine::Color colour);
    bool flying() const { return flight_.isRunning(); }

    engine::SpriteRenderer* spriteRenderer();

private:
    engine::Routine Flight(engine::Vector3 start, engine::Vector3 target);

    engine::Coroutine flight_;
    engine::Handle<engine::SpriteRenderer> renderer_;
};

} // namespace game
