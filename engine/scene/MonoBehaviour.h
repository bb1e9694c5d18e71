#pragma once
// The base of game scripts: a behaviour that can run routines and delayed calls.
// Routines stop when stopped by handle, by StopAllCoroutines, when the object is deactivated or
// the component destroyed (not when the component is merely disabled). Delayed calls (Invoke)
// run on game time, survive deactivation and StopAllCoroutines, and end with CancelInvoke or
// destruction.
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Waits.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <functional>

namespace engine {

class Collider2D;

class MonoBehaviour : public Behaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::MonoBehaviour;
    // Runs the routine at once up to its first wait. On an inactive object nothing starts (a
    // warning is logged) and the handle is empty.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    void Invoke(std::function<void()> fn, float seconds);
    // Calls fn after delay, then every period seconds (period <= 0: every frame).
    void InvokeRepeating(std::function<void()> fn, float delay, float period);
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    MonoBehaviour() { AddKind(ComponentKind::MonoBehaviour); }

    // Trigger contacts of a collider on this object (or on a child of its rigidbody), sent at
    // fixed steps, also to disabled behaviours, as the engine does.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // Particles of this object's particle system entered one of its trigger colliders.
    virtual void OnParticleTrigger() {}

private:
    friend class Physics2D;
    friend class ParticleSystem;
};

} // namespace engine
