/*
 * Moves the pet with one of two routines held in moveEnum: a wander toward a random waypoint, or a
 * walk to a given point. A wander ends with a rest, picks the next waypoint and hands over to
 * ResumeMoving, whose own routine waits and then starts the next wander. A requested walk cancels
 * both routines first and does not restart the wander, which stays off until something calls
 * ResumeMoving.
 */
#include "game/Pet/PetBehaviour.h"

#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/render/SpriteRenderer.h"

#include "game/Camera/CameraDrag.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/SpriteController.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"PetBehaviour", [] {
                                           PetBehaviour::instance = nullptr;
                                           PetBehaviour::newPos = {};
                                       }};

void Tint(engine::Transform* node, engine::Color c) {
    if (!node) return;
    if (auto* r = node->GetComponent<engine::SpriteRenderer>()) r->color = c;
}
} // namespace

void PetBehaviour::Start() {
    instance = this;
    ChooseWaypoint();
    StartWander();
}

void PetBehaviour::Animate(const char* flag, bool value) {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo(flag, value);
}

void PetBehaviour::ChooseWaypoint() {
    if (positionNodes.empty()) return;
    indexNode = engine::Random::Range(0, static_cast<int>(positionNodes.size()));
    // Lands up to half a unit from the waypoint, so repeated visits do not end on one spot.
    const engine::Vector2 offset = engine::Random::insideUnitCircle() * 0.5f;
    randomOffset = {offset.x, offset.y, 0.0f};
    // The old target must be tinted before Target is overwritten. If the same node is drawn twice
    // it ends up blue, as the second tint wins.
    Tint(Target.Get(), {1.0f, 0.0f, 0.0f, 1.0f});
    Target = positionNodes[static_cast<std::size_t>(indexNode)];
    Tint(Target.Get(), {0.0f, 0.0f, 1.0f, 1.0f});
    if (Target) newPos = Target->position() + randomOffset;
    OnNewTargetPosition.Invoke();
}

void PetBehaviour::StartWander() {
    if (moveEnum.isRunning()) StopCoroutine(moveEnum);
    if (!Target) return;
    moveEnum = StartCoroutine(Wander());
}

engine::Routine PetBehaviour::Wander() {
    Animate("Idle", false);
    Animate("Move Y+", true);
    while (Target) {
        const engine::Vector3 pos = transform()->position();
        const engine::Vector3 goal = Target->position() + randomOffset;
        if ((pos - goal).sqrMagnitude() < 1e-10f) break;
        if (pos.x == MinX || pos.x == MaxX) break;
        if (CameraDrag::IsFollowing()) break;
        // The pet hurries when far away and slows as it nears: 4.3 units or less across gives a
        // step of 0.03, 7.65 gives 0.07, and 11 or more gives 0.11.
        const float d = engine::Mathf::Clamp01((std::abs(pos.x - goal.x) - 4.3f) / 6.7f);
        const float step = 0.03f + 0.08f * d;
        const engine::Vector2 next = engine::Vector2::MoveTowards({pos.x, pos.y}, {goal.x, goal.y}, step);
        transform()->SetPosition({engine::Mathf::Clamp(next.x, MinX, MaxX), next.y, pos.z});
        co_await engine::WaitForFixedUpdate();
    }
    Animate("Move Y+", false);
    Animate("Idle", true);
    co_await engine::WaitForSeconds(engine::Random::Range(2.5f, 3.0f));
    ChooseWaypoint();
    // ResumeMoving adds its own 3 s wait, so with the rest above the pet stands for 5.5 to 6 s
    // between legs.
    ResumeMoving();
}

void PetBehaviour::CallTargetMovement(engine::Vector3 target, float step, std::function<void()> onEnd) {
    StopMoving();
    startPos = transform()->position();
    startPos.z = engine::Mathf::Clamp(startPos.z, -5.0f, 0.0f);
    moveEnum = StartCoroutine(Walk(target, step, std::move(onEnd)));
}

engine::Routine PetBehaviour::Walk(engine::Vector3 target, float step, std::function<void()> onEnd) {
    Animate("Idle", false);
    Animate("Move Y+", true);
    float t = 0.0f;
    // A step of 0.03 arrives on the 34th fixed step, where min holds the overshoot at 1. A step of
    // 0 or less skips the loop: the pet jumps to the target and onEnd still runs.
    while (t < 1.0f && step > 0.0f) {
        co_await engine::WaitForFixedUpdate();
        t += step;
        transform()->SetPosition(startPos + (target - startPos) * std::min(t, 1.0f));
    }
    transform()->SetPosition(target);
    if (onEnd) onEnd();
}

void PetBehaviour::CallCenterAxolotl(std::function<void()> onEnd) {
    // Without a centre the lift applies to where the pet stands. With the centre at y 1, the
    // default lifts give -1 for an egg and 3 for an adult.
    engine::Vector3 target = CenterPosition ? CenterPosition->position() : transform()->position();
    const auto age = static_cast<eAxolotlAge>(AxolotlEvolution::GetAge());
    if (age == eAxolotlAge::EGG)
        target.y += eggCenterLift;
    else if (age == eAxolotlAge::ADULT)
        target.y += adultCenterLift;
    CallTargetMovement(target, centerSpeed, std::move(onEnd));
}

void PetBehaviour::StopMoving() {
    if (moveEnum.isRunning()) StopCoroutine(moveEnum);
    // A pending resume would otherwise pull the pet off a walk a care action asked for.
    if (resume_.isRunning()) StopCoroutine(resume_);
    Animate("Move Y+", false);
    Animate("Idle", true);
}

void PetBehaviour::ResumeMoving() {
    if (ExperienceBehaviour::IsExperienceFull()) return;
    // Repeated calls do not stack: each one restarts the full wait.
    if (resume_.isRunning()) StopCoroutine(resume_);
    resume_ = StartCoroutine(ResumeAfterWait());
}

engine::Routine PetBehaviour::ResumeAfterWait() {
    co_await engine::WaitForSeconds(resumeWait);
    startPos = transform()->position();
    StartWander();
}

} // namespace game
