/*
 * Turns queued window events into a picture of touches, mouse and keys that stays fixed between
 * two updates. The Inject calls only append to the queue; Update first wipes what belonged to the
 * previous frame, then applies the events in order, and the query functions read the result.
 * Events of a finger that would hide a stage of its touch are held back in the queue for the next
 * Update. All of this sits in one state object without a lock, so injecting, updating and reading
 * belong on the same thread.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace engine {

namespace {

enum class EventKind { PointerDown, PointerMove, PointerUp, PointerCancel, Hover, Scroll, KeyDown, KeyUp, Text };

struct InputEvent {
    EventKind kind;
    int id = 0;
    // Scroll events carry the wheel's turn here instead of a place on the screen.
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
};

// Successive taps this close in time and place count up tapCount.
constexpr double kMultiTapSeconds = 0.5;
// The time runs from the last release to the new press. After a release at 10.0 s at (100, 100), a
// press at 10.4 s at (120, 130) is about 36 pixels away and counts as a repeat; the same press at
// 10.6 s starts again at 1.
constexpr float kMultiTapPixels = 40.f;

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches; // in the order they began
    std::set<KeyCode> held, down, up;
    std::string text;
    Vector2 mouse;
    Vector2 scroll;
    bool mouseDown = false, mouseUp = false;
    Vector2 lastTapPosition;
    // Far enough in the past that the first press is not taken for a repeat.
    double lastTapTime = -1e9;
    int lastTapCount = 0;
};

InputState& S() {
    static InputState s;
    return s;
}

ProcessResetRegistration reset{"engine.Input", [] {
                                   S() = InputState{};
                                   Input::multiTouchEnabled = true;
                                   Input::simulateMouseWithTouches = true;
                               }};

// Lives as long as the process; the loop keeps hooks across resets.
const Subscription updateHook = Loop::AddPreUpdateHook([] { Input::Update(); });

// Also finds a touch that ended this frame, so callers check IsLive where that matters. The
// pointer goes into the vector and is lost when a touch is added or erased, which is why Update
// looks it up anew for each event.
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool IsLive(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

void Begin(int id, Vector2 position) {
    auto& s = S();
    // A touch that ended this frame does not block a new one. An ignored finger gets no entry, so
    // its later moves and release find nothing and are dropped as well.
    if (!Input::multiTouchEnabled && std::any_of(s.touches.begin(), s.touches.end(), IsLive)) return;
    Touch t;
    t.fingerId = id;
    t.position = position;
    t.phase = TouchPhase::Began;
    double now = Time::unscaledTimeAsDouble();
    bool repeat =
        now - s.lastTapTime <= kMultiTapSeconds && Vector2::Distance(position, s.lastTapPosition) <= kMultiTapPixels;
    t.tapCount = repeat ? s.lastTapCount + 1 : 1;
    s.touches.push_back(t);
    if (id == 0) {
        s.mouse = position;
        s.mouseDown = true;
    }
}

void MoveTo(Touch& t, Vector2 position) {
    // Adds up because several moves can arrive in one frame: from x = 10 to 13 and then 15 gives a
    // delta of 5. Update sets it back to zero.
    t.deltaPosition += position - t.position;
    t.position = position;
    // Began is kept even if the finger moves in its first frame, so that readers still see the
    // start of the touch.
    if (t.phase == TouchPhase::Stationary && t.deltaPosition.sqrMagnitude() > 0.f) t.phase = TouchPhase::Moved;
    if (t.fingerId == 0) S().mouse = position;
}

void Finish(Touch& t, TouchPhase phase) {
    auto& s = S();
    t.phase = phase;
    // A canceled touch leaves the tap record alone, so it neither counts as a tap nor breaks a
    // series.
    if (phase == TouchPhase::Ended) {
        s.lastTapTime = Time::unscaledTimeAsDouble();
        s.lastTapPosition = t.position;
        s.lastTapCount = t.tapCount;
    }
    if (t.fingerId == 0) s.mouseUp = true;
}

void Enqueue(InputEvent e) { S().queue.push_back(std::move(e)); }

} // namespace

void Input::Update() {
    auto& s = S();
    // Ended and canceled touches were readable for one frame and go now, before new events are
    // applied. This also frees their finger id for a press held back from the previous frame.
    std::erase_if(s.touches, [](const Touch& t) { return !IsLive(t); });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.scroll = Vector2::zero();
    s.mouseDown = s.mouseUp = false;
    // Most frames bring no events: make no containers for them.
    if (s.queue.empty()) return;

    // Fingers whose events wait for the next frame: once one waits, the rest of its events do.
    std::set<int> deferred;
    std::deque<InputEvent> later;
    std::deque<InputEvent> now;
    now.swap(s.queue);
    for (auto& e : now) {
        bool pointer = e.kind == EventKind::PointerDown || e.kind == EventKind::PointerMove ||
                       e.kind == EventKind::PointerUp || e.kind == EventKind::PointerCancel;
        // Keeps the order within one finger while other fingers and keys go on. For down, up, down
        // in one batch, the touch begins in frame 1, ends in frame 2 and begins again in frame 3.
        if (pointer && deferred.count(e.id)) {
            later.push_back(std::move(e));
            continue;
        }
        Touch* t = pointer ? FindTouch(e.id) : nullptr;
        switch (e.kind) {
        case EventKind::PointerDown:
            if (t && !IsLive(*t)) {
                // Released earlier this frame: the new press starts next frame.
                deferred.insert(e.id);
                later.push_back(std::move(e));
            } else if (t) {
                MoveTo(*t, e.position); // a second press of a held pointer is a move
            } else {
                Begin(e.id, e.position);
            }
            break;
        case EventKind::PointerMove:
            if (t && IsLive(*t)) MoveTo(*t, e.position);
            break;
        case EventKind::PointerUp:
        case EventKind::PointerCancel:
            // Nothing to end: the press was ignored, or the touch is already over, as with a
            // cancel that follows a release.
            if (!t || !IsLive(*t)) break;
            // Began here means that the touch started in this very Update, since older ones were
            // set to Stationary above.
            if (t->phase == TouchPhase::Began) {
                deferred.insert(e.id);
                later.push_back(std::move(e));
                break;
            }
            // A cancel brings no position of its own, so the touch stays where it was last seen.
            if (e.kind == EventKind::PointerUp) MoveTo(*t, e.position);
            Finish(*t, e.kind == EventKind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled);
            break;
        case EventKind::Hover:
            // While finger 0 has a touch, even one that ended this frame, that touch decides the
            // mouse position.
            if (!FindTouch(0)) s.mouse = e.position;
            break;
        case EventKind::Scroll: s.scroll += e.position; break;
        case EventKind::KeyDown:
            // Repeated key-down events for a held key change nothing, so GetKeyDown reads true
            // only for the first.
            if (s.held.insert(e.key).second) s.down.insert(e.key);
            break;
        case EventKind::KeyUp:
            // Keys are not held back as fingers are. A key pressed and released in one batch reads
            // true for both GetKeyDown and GetKeyUp while GetKey is false.
            if (s.held.erase(e.key)) s.up.insert(e.key);
            break;
        case EventKind::Text: s.text += e.text; break;
        }
    }
    // Events that arrived while this ran (none today) stay after the deferred ones.
    for (auto& e : s.queue) later.push_back(std::move(e));
    // The held-back events become the front of the queue for the next Update.
    s.queue.swap(later);
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Warning("Input.GetTouch: index " + std::to_string(index) + " out of range");
        return Touch{};
    }
    return t[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    const Touch* t = FindTouch(0);
    // In the frame of the release this is already false while GetMouseButtonUp is true.
    return t && IsLive(*t);
}
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vector3 Input::mousePosition() { return Vector3(S().mouse); }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode key) { return S().held.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().down.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().up.count(key) > 0; }
bool Input::anyKey() { return !S().held.empty() || GetMouseButton(0); }
bool Input::anyKeyDown() { return !S().down.empty() || S().mouseDown; }
// The reference shows the live buffer, which the next Update clears; copy the text to keep it
// longer.
const std::string& Input::inputString() { return S().text; }

void Input::InjectPointerDown(int id, Vector2 position) {
    Enqueue({EventKind::PointerDown, id, position, KeyCode::None, {}});
}
void Input::InjectPointerMove(int id, Vector2 position) {
    Enqueue({EventKind::PointerMove, id, position, KeyCode::None, {}});
}
void Input::InjectPointerUp(int id, Vector2 position) {
    Enqueue({EventKind::PointerUp, id, position, KeyCode::None, {}});
}
void Input::InjectPointerCancel(int id) { Enqueue({EventKind::PointerCancel, id, {}, KeyCode::None, {}}); }
void Input::InjectMouseHover(Vector2 position) { Enqueue({EventKind::Hover, 0, position, KeyCode::None, {}}); }
void Input::InjectScroll(Vector2 delta) { Enqueue({EventKind::Scroll, 0, delta, KeyCode::None, {}}); }
void Input::InjectKeyDown(KeyCode key) { Enqueue({EventKind::KeyDown, 0, {}, key, {}}); }
void Input::InjectKeyUp(KeyCode key) { Enqueue({EventKind::KeyUp, 0, {}, key, {}}); }
void Input::InjectText(std::string_view utf8) { Enqueue({EventKind::Text, 0, {}, KeyCode::None, std::string(utf8)}); }

} // namespace engine
