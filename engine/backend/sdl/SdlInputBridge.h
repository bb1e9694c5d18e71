#pragma once
// Turns the window's SDL events into Input's injected events, the same path tests and replays
// take: the left mouse button is finger 0 (rows flipped so the origin is at the bottom-left),
// real touches get the lowest free finger ids, keys map to KeyCode, typed text goes to Input
// (the interface's input module gives it, Backspace and Return to the focused field).
#include "engine/core/Vector2.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class SdlInputBridge {
public:
    // Window points to frame pixels, and the frame's height in pixels (to flip rows).
    struct Geometry {
        float scaleX = 1, scaleY = 1;
        int pixelWidth = 0, pixelHeight = 0;
    };

    // Returns true when the event was an input event.
    bool Handle(const SDL_Event& event, const Geometry& geometry);
    // Focus went away: held fingers and the mouse end as Canceled.
    void CancelAll();

    static int KeyCodeOf(std::int32_t sdlKey); // KeyCode's number, or 0 when it has none

private:
    int FingerId(std::int64_t sdlFinger, bool create);
    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingers_;
};

} // namespace engine
