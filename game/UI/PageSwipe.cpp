#include "game/UI/PageSwipe.h"

#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace game {

int PageSwipe::TurnFor(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    if (std::fabs(d.x) < kMinSwipe || std::fabs(d.x) <= std::fabs(d.y)) return 0;
    // Pulling the page to the left brings the next one.
    return d.x < 0.f ? 1 : -1;
}

void PageSwipe::Turn(int direction) {
    if (direction > 0 && next)
        next();
    else if (direction < 0 && previous)
        previous();
}

void PageSwipe::OnBeginDrag(engine::PointerEventData& e) { start_ = e.pressPosition; }

void PageSwipe::OnEndDrag(engine::PointerEventData& e) { Turn(TurnFor(start_, e.position)); }

void PageSwipe::OnScroll(engine::PointerEventData& e) {
    const float amount = std::fabs(e.scrollDelta.y) >= std::fabs(e.scrollDelta.x) ? -e.scrollDelta.y : e.scrollDelta.x;
    // Wheel down (toward the player) reads on, as in a list.
    if (amount > 0.f)
        Turn(1);
    else if (amount < 0.f)
        Turn(-1);
}

} // namespace game
