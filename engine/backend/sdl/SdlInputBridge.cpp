/*
 * Translates SDL events into calls on Input: pointers, hover, scroll, keys and text. The left
 * mouse button is pointer 0, and fingers get small ids that are held from touch down to touch up.
 * Positions are turned from SDL's top-left origin into target pixels counted from the bottom. The
 * held button and the finger table decide which later moves and releases are passed on, and
 * CancelAll empties both.
 */
#include "engine/backend/sdl/SdlInputBridge.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

#include <SDL.h>
#include <set>

namespace engine {

// Returns 0 for a key without a counterpart, which Handle takes as no key. The ranges rely on both
// sides numbering their keys in sequence: SDLK_c is two past SDLK_a and gives KeyCode::A + 2.
int SdlInputBridge::KeyCodeOf(std::int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<int>(KeyCode::A) + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<int>(KeyCode::F1) + (k - SDLK_F1);
    // SDL numbers keypad 0 after keypad 9, so it has its own case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1);
    switch (k) {
    case SDLK_KP_0: return static_cast<int>(KeyCode::Keypad0);
    case SDLK_BACKSPACE: return static_cast<int>(KeyCode::Backspace);
    case SDLK_TAB: return static_cast<int>(KeyCode::Tab);
    case SDLK_RETURN: return static_cast<int>(KeyCode::Return);
    case SDLK_ESCAPE: return static_cast<int>(KeyCode::Escape);
    case SDLK_AC_BACK: return static_cast<int>(KeyCode::Escape); // a phone's back key
    case SDLK_SPACE: return static_cast<int>(KeyCode::Space);
    case SDLK_DELETE: return static_cast<int>(KeyCode::Delete);
    case SDLK_KP_PERIOD: return static_cast<int>(KeyCode::KeypadPeriod);
    case SDLK_KP_DIVIDE: return static_cast<int>(KeyCode::KeypadDivide);
    case SDLK_KP_MULTIPLY: return static_cast<int>(KeyCode::KeypadMultiply);
    case SDLK_KP_MINUS: return static_cast<int>(KeyCode::KeypadMinus);
    case SDLK_KP_PLUS: return static_cast<int>(KeyCode::KeypadPlus);
    case SDLK_KP_ENTER: return static_cast<int>(KeyCode::KeypadEnter);
    case SDLK_KP_EQUALS: return static_cast<int>(KeyCode::KeypadEquals);
    case SDLK_UP: return static_cast<int>(KeyCode::UpArrow);
    case SDLK_DOWN: return static_cast<int>(KeyCode::DownArrow);
    case SDLK_RIGHT: return static_cast<int>(KeyCode::RightArrow);
    case SDLK_LEFT: return static_cast<int>(KeyCode::LeftArrow);
    case SDLK_INSERT: return static_cast<int>(KeyCode::Insert);
    case SDLK_HOME: return static_cast<int>(KeyCode::Home);
    case SDLK_END: return static_cast<int>(KeyCode::End);
    case SDLK_PAGEUP: return static_cast<int>(KeyCode::PageUp);
    case SDLK_PAGEDOWN: return static_cast<int>(KeyCode::PageDown);
    case SDLK_RSHIFT: return static_cast<int>(KeyCode::RightShift);
    case SDLK_LSHIFT: return static_cast<int>(KeyCode::LeftShift);
    case SDLK_RCTRL: return static_cast<int>(KeyCode::RightControl);
    case SDLK_LCTRL: return static_cast<int>(KeyCode::LeftControl);
    case SDLK_RALT: return static_cast<int>(KeyCode::RightAlt);
    case SDLK_LALT: return static_cast<int>(KeyCode::LeftAlt);
    default: return 0;
    }
}

// SDL's finger ids can be any 64-bit number, so each finger down is given the lowest free small
// id. With the mouse held, the first finger gets 1 and the second 2; if the first lifts, the next
// one to land gets 1 again.
int SdlInputBridge::FingerId(std::int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    // A finger that is not in the table, for example after CancelAll, yields -1, and its moves and
    // release are dropped until it goes down again.
    if (!create) return -1;
    std::set<int> used;
    if (mouseDown_) used.insert(0);
    for (const auto& [k, id] : fingers_) used.insert(id);
    int id = 0;
    while (used.count(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

// Ends every pointer in progress with a cancel instead of a release. With the state cleared, the
// real releases that arrive later find nothing held and are ignored.
void SdlInputBridge::CancelAll() {
    if (mouseDown_) Input::InjectPointerCancel(0);
    mouseDown_ = false;
    for (const auto& [k, id] : fingers_) Input::InjectPointerCancel(id);
    fingers_.clear();
}

bool SdlInputBridge::Handle(const SDL_Event& e, const Geometry& g) {
    // Mouse positions come in window units, which the scale turns into pixels: with a pixel height
    // of 1600 and scaleY 2, y 100 becomes 1400.
    auto mouse = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * g.scaleX,
                       static_cast<float>(g.pixelHeight) - static_cast<float>(y) * g.scaleY};
    };
    // Touch positions come as fractions of the window, so they need the pixel size and no scale:
    // on 800 x 600, (0.25, 0.25) becomes (200, 450).
    auto finger = [&](float x, float y) {
        return Vector2{x * static_cast<float>(g.pixelWidth), (1.0f - y) * static_cast<float>(g.pixelHeight)};
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as touches; SDL's mouse copies of them are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        // A second press without a release between them is not sent on.
        if (!mouseDown_) {
            mouseDown_ = true;
            Input::InjectPointerDown(0, mouse(e.button.x, e.button.y));
        }
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        // Only a press that was passed on gets a release.
        if (mouseDown_) {
            mouseDown_ = false;
            Input::InjectPointerUp(0, mouse(e.button.x, e.button.y));
        }
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        // With the button held the motion moves pointer 0; otherwise it is only a hover.
        if (mouseDown_)
            Input::InjectPointerMove(0, mouse(e.motion.x, e.motion.y));
        else
            Input::InjectMouseHover(mouse(e.motion.x, e.motion.y));
        return true;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
        // SDL reports a flipped wheel with its signs reversed; this turns them back, so scrolling
        // has one direction for the input module.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        Input::InjectScroll({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
        return true;
    }
    case SDL_FINGERDOWN:
        // Only a finger going down may create an id.
        Input::InjectPointerDown(FingerId(e.tfinger.fingerId, true), finger(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION: {
        const int id = FingerId(e.tfinger.fingerId, false);
        if (id >= 0) Input::InjectPointerMove(id, finger(e.tfinger.x, e.tfinger.y));
        return true;
    }
    case SDL_FINGERUP: {
        const int id = FingerId(e.tfinger.fingerId, false);
        if (id >= 0) {
            Input::InjectPointerUp(id, finger(e.tfinger.x, e.tfinger.y));
            // Erased after the release is sent, which frees the id for the next finger.
            fingers_.erase(e.tfinger.fingerId);
        }
        return true;
    }
    case SDL_KEYDOWN: {
        // Auto-repeat is dropped, so a held key gives one key down.
        if (e.key.repeat == 0) {
            if (const int k = KeyCodeOf(e.key.keysym.sym)) Input::InjectKeyDown(static_cast<KeyCode>(k));
        }
        return true;
    }
    case SDL_KEYUP:
        if (const int k = KeyCodeOf(e.key.keysym.sym)) Input::InjectKeyUp(static_cast<KeyCode>(k));
        return true;
    case SDL_TEXTINPUT:
        Input::InjectText(e.text.text); // the input module hands it to the focused field
        return true;
    // False tells the caller that the event was not taken; the cases above return true even when
    // they inject nothing, as for a right click.
    default: return false;
    }
}

} // namespace engine
