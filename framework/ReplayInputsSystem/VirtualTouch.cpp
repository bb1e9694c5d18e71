/*
 * Turns scripted taps and drags into injected pointer events and mirrors both fingers in a static
 * touch list that outlives any one instance. TapAt keeps each finger's down state and the touch
 * count in step, and a drag is built on it as a press, a move per frame and a release. Each
 * injected press or release restarts a countdown; when it runs out, LateUpdate first notes the
 * text field the tap selected and then runs the callbacks parked by WhenIdle, so they find the
 * keyboard's slots already updated.
 */
#include "framework/ReplayInputsSystem/VirtualTouch.h"

#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"

namespace fw {
namespace {

engine::ProcessResetRegistration reset{"VirtualTouch", [] {
                                           VirtualTouch::touches = {};
                                           VirtualTouch::touchCount = 0;
                                       }};

// Injected presses land in the frame after, their release in the frame after that; by the third
// late update the interface has seen both.
constexpr int kSettleFrames = 3;

bool ValidFinger(int finger) { return finger >= 0 && finger < VirtualTouch::kFingers; }

} // namespace

engine::Touch VirtualTouch::GetTouch(int finger) {
    return ValidFinger(finger) ? touches[static_cast<std::size_t>(finger)] : engine::Touch{};
}

// Pressing a finger that is already down first injects a release at its last point, so presses and
// releases stay paired, and the finger is not counted twice. Releasing a finger that is up returns
// early and does not restart the countdown.
void VirtualTouch::TapAt(int finger, engine::Vector2 point, bool pressed) {
    if (!ValidFinger(finger)) return;
    const auto f = static_cast<std::size_t>(finger);
    engine::Input::simulateMouseWithTouches = true;
    engine::Touch touch;
    touch.fingerId = finger;
    touch.position = point;
    touch.phase = pressed ? engine::TouchPhase::Began : engine::TouchPhase::Ended;
    touch.radius = touches[f].radius;
    if (pressed) {
        if (down_[f]) engine::Input::InjectPointerUp(finger, at_[f]);
        engine::Input::InjectPointerDown(finger, point);
        if (!down_[f]) ++touchCount;
        down_[f] = true;
    } else {
        if (!down_[f]) return;
        engine::Input::InjectPointerUp(finger, point);
        down_[f] = false;
        if (touchCount > 0) --touchCount;
    }
    at_[f] = point;
    touches[f] = touch;
    settleFrames_ = kSettleFrames;
}

void VirtualTouch::HoldClickOverSeconds(std::function<void()> continuation, int finger, engine::Vector2 start,
                                        engine::Vector2 end, float seconds) {
    if (!ValidFinger(finger)) return;
    ++drags_;
    StartCoroutine(Hold(std::move(continuation), finger, start, end, seconds));
}

engine::Routine VirtualTouch::Hold(std::function<void()> continuation, int finger, engine::Vector2 start,
                                   engine::Vector2 end, float seconds) {
    const auto f = static_cast<std::size_t>(finger);
    touches[f].radius = 10.f;
    engine::Vector2 previous{};
    engine::Vector2 p = start;
    TapAt(finger, p, true);
    float elapsed = 0.f;
    // Each step covers elapsed / seconds of the distance still left. With seconds 1 and frames of
    // 0.25 s, t is 0, 0.25, 0.5 and 0.75, so a 100 pixel drag has 100, 75, 37.5 and about 9.4
    // pixels left, and the finger goes up at that p. With seconds 0 the loop is skipped and the
    // release falls on start.
    while (elapsed < seconds) {
        const float t = engine::Mathf::Clamp01(seconds > 0.f ? elapsed / seconds : 1.f);
        p = p + (end - p) * t;
        elapsed += engine::Time::deltaTime();
        touches[f].position = p;
        touches[f].deltaPosition = p - previous;
        touches[f].phase = engine::TouchPhase::Moved;
        previous = p;
        at_[f] = p;
        engine::Input::InjectPointerMove(finger, p);
        co_await engine::NextFrame();
    }
    TapAt(finger, p, false);
    touches[f].radius = 1.f;
    if (drags_ > 0) --drags_;
    if (continuation) continuation();
    // The release above normally restarts the countdown, so this call finds the hand busy and
    // LateUpdate runs the list later. It takes effect here when the finger was already lifted
    // during the drag.
    RunIdleCallbacks();
}

void VirtualTouch::ReleaseAll() {
    // Stopping the coroutines first keeps a drag from resuming after its finger is lifted.
    // Continuations and parked callbacks are dropped without being called.
    StopAllCoroutines();
    drags_ = 0;
    whenIdle_.clear();
    for (int finger = 0; finger < kFingers; ++finger)
        if (down_[static_cast<std::size_t>(finger)]) TapAt(finger, at_[static_cast<std::size_t>(finger)], false);
    touchCount = 0;
}

void VirtualTouch::WhenIdle(std::function<void()> then) {
    if (!busy()) {
        then();
        return;
    }
    whenIdle_.push_back(std::move(then));
}

void VirtualTouch::LateUpdate() {
    if (settleFrames_ == 0) return;
    if (--settleFrames_ > 0) return;
    NoteSelectedField();
    RunIdleCallbacks();
}

void VirtualTouch::RunIdleCallbacks() {
    if (busy() || whenIdle_.empty()) return;
    // The list is moved out before the calls because a callback may call WhenIdle and grow
    // whenIdle_ during the loop.
    auto callbacks = std::move(whenIdle_);
    whenIdle_.clear();
    for (auto& callback : callbacks) callback();
}

// The field a tap selected becomes the keyboard's field; a tap elsewhere clears both slots.
void VirtualTouch::NoteSelectedField() {
    auto* keyboard = VirtualKeyBoard::Existing();
    if (!keyboard) return;
    auto* system = engine::EventSystem::current();
    engine::GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    auto* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    keyboard->tmpField = nullptr;
    keyboard->legacyField = nullptr;
    if (!field) return;
    if (field->kind == engine::InputField::Kind::TextMeshPro)
        keyboard->tmpField = field;
    else
        keyboard->legacyField = field;
}

void VirtualTouch::OnDestroy() { ReleaseAll(); }

} // namespace fw
