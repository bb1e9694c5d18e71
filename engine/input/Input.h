#pragma once
// The frame's view of touches, mouse and keys. Window events and injected ones (tests, input
// replays) are queued through the same Inject* calls; Update(), run once a frame before the
// fixed steps, turns the queue into this frame's state. Down/Up read true only during the frame
// after the event; a touch reads Began in its first frame, then Moved or Stationary, Ended (or
// Canceled) once, and then disappears. The mouse is finger 0.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string>
#include <string_view>

namespace engine {

class Input {
public:
    static int touchCount();
    // Out of range reads a default touch (and logs a warning).
    static Touch GetTouch(int index);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Last known position of the mouse (finger 0), z = 0.
    static Vector3 mousePosition();
    // The wheel's turn this frame, in notches (y up = away from the player), at mousePosition.
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed during the previous frame (UTF-8).
    static const std::string& inputString();

    // Queued until the next Update. A press that is released before the frame that saw it begin
    // keeps its release (and what follows) for the frame after, so Began is never skipped.
    static void InjectPointerDown(int id, Vector2 position);
    static void InjectPointerMove(int id, Vector2 position);
    static void InjectPointerUp(int id, Vector2 position);
    // The window lost the pointer (focus loss): the touch ends as Canceled.
    static void InjectPointerCancel(int id);
    // Mouse motion with no button held: moves mousePosition only.
    static void InjectMouseHover(Vector2 position);
    // A turn of the mouse wheel over mousePosition; turns within one frame add up.
    static void InjectScroll(Vector2 delta);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(std::string_view utf8);

    // Applies the queued events; the loop runs it as a pre-update hook.
    static void Update();

    // When off, fingers other than the first held one are ignored.
    static inline bool multiTouchEnabled = true;
    // Kept for scripts that set it; here the mouse is always finger 0.
    static inline bool simulateMouseWithTouches = true;
};

} // namespace engine
