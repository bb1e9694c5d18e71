/*
 * Moves a sprite along a quadratic Bezier curve and then reports its landing. Play prepares the
 * renderer, activates the object and starts Flight, which runs endCall, waits a fixed step and
 * fires the two events.
 */
#include "game/Particles/CurvedAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

engine::SpriteRenderer* CurvedAnimation::spriteRenderer() {
    if (!renderer_) renderer_ = GetComponent<engine::SpriteRenderer>();
    return renderer_.Get();
}

void CurvedAnimation::Play(std::shared_ptr<engine::Sprite> sprite, engine::Vector3 start, engine::Vector3 target,
                           engine::Color colour) {
    if (flight_.isRunning()) StopCoroutine(flight_);
    if (auto* r = spriteRenderer()) {
        if (sprite) r->sprite = std::move(sprite);
        r->color = colour;
    }
    // A pooled object was left inactive by its last return, and a coroutine needs it active.
    gameObject()->SetActive(true);
    flight_ = StartCoroutine(Flight(start, target));
}

engine::Routine CurvedAnimation::Flight(engine::Vector3 start, engine::Vector3 target) {
    start.z = flightDepth;
    target.z = flightDepth;
    const float deadline = engine::Time::time() + deadlineSeconds;
    const float r = engine::Random::Range(-3.0f, 3.0f);
    // The control point sits beside the start at the same height, up to 3 units either way, so
    // flights fan out.
    const engine::Vector3 control{start.x - r, start.y, flightDepth};
    transform()->SetPosition(start);
    float t = 0.0f;
    // At 0.06 per step t runs from 0 to 0.96, 17 positions in all.
    while (t <= 1.0f) {
        const float u = 1.0f - t;
        const float x = u * u * start.x + 2.0f * u * t * control.x + t * t * target.x;
        const float y = u * u * start.y + 2.0f * u * t * control.y + t * t * target.y;
        transform()->SetPosition({x, y, flightDepth});
        t += speed;
        if (engine::Time::time() > deadline) break;
        co_await engine::WaitForFixedUpdate();
    }
    if (endCall) {
        auto call = std::move(endCall);
        // Cleared before the call so a reused particle cannot pay the same arrival twice.
        endCall = nullptr;
        call();
    }
    co_await engine::WaitForFixedUpdate();
    AnimationEnd.Invoke(this);
    AnimationReset.Invoke(this);
}

} // namespace game
