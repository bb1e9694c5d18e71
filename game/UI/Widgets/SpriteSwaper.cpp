/*
 * Shows the next sprite each time the due time has passed, wrapping after the last.
 */
#include "game/UI/Widgets/SpriteSwaper.h"

#include "engine/core/Time.h"

namespace game {

void SpriteSwaper::FixedUpdate() {
    const float now = engine::Time::time();
    if (now <= LastTick) return;
    // Stores when the next change is due: 10 s with Delay 0.7 gives 10.7.
    LastTick = now + Delay;
    if (sprites.empty()) return;
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(sprites.size())) CurrentIndex = 0;
    if (auto* image = imageRenderer.Get()) image->sprite = sprites[static_cast<std::size_t>(CurrentIndex)];
    CurrentIndex = CurrentIndex + 1 >= static_cast<int>(sprites.size()) ? 0 : CurrentIndex + 1;
}

} // namespace game
