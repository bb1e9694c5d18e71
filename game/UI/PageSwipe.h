#pragma once
// Turns the pages of a paged grid: a sideways swipe (a finger, or a drag with the mouse) turns
// one page, toward the swipe's start like a book's page; a turn of the mouse wheel does too.
#include "engine/core/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"

#include <functional>

namespace game {

class PageSwipe : public engine::MonoBehaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IScrollHandler {
public:
    // Screen pixels sideways, more than the drag went up or down.
    static constexpr float kMinSwipe = 60.f;

    std::function<void()> next;
    std::function<void()> previous;

    // Which way a drag from `from` to `to` turns: +1 next, -1 previous, 0 none.
    static int TurnFor(engine::Vector2 from, engine::Vector2 to);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

private:
    void Turn(int direction);
    engine::Vector2 start_{};
};

} // namespace game
