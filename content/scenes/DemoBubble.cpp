/*
 * Moves its object up at a steady speed while a sine sways it around its first x.
 */
#include "content/scenes/DemoBubble.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace content {

void DemoBubble::Update() {
    auto* t = transform();
    engine::Vector3 p = t->position();
    if (!started_) {
        started_ = true;
        baseX_ = p.x;
        // The starting height serves as phase, so bubbles placed at different heights sway out of
        // step.
        phase_ = p.y;
    }
    phase_ += engine::Time::deltaTime() * 2.0f;
    p.y += speed * engine::Time::deltaTime();
    if (p.y > top) p.y = bottom;
    p.x = baseX_ + std::sin(phase_) * wobble;
    t->SetPosition(p);
}

} // namespace content
