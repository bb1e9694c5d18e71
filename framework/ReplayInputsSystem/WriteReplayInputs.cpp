/*
 * Watches the real touches each frame while recording and turns every finished gesture into lines
 * of macro text held in sb. Update keeps the start points, decides between tap, swipe and pinch
 * when a finger lifts, and the Write methods append through WriteTxt, which hands the whole text
 * so far to the listeners. Two clocks run side by side: timer is the length of the recording,
 * while actualTime is the gap since the last gesture and becomes the next Wait. A tap also checks
 * for a selected text field and listens for its end of editing, which arrives later as a Field
 * line.
 */
#include "framework/ReplayInputsSystem/WriteReplayInputs.h"

#include "engine/core/Culture.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

#include "framework/ReplayInputsSystem/ReplayUtils.h"
#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"

#include <cmath>
#include <cstdio>

namespace fw {
namespace {

engine::ProcessResetRegistration reset{"WriteReplayInputs", [] { WriteReplayInputs::OnWritingInputs.Clear(); }};

std::string Num(float v) { return engine::Culture::ToString(v); }

// The display mode as the platform names it; the window paces at 60 frames a second.
std::string DisplayMode() {
    return std::to_string(engine::Screen::width()) + " x " + std::to_string(engine::Screen::height()) + " @ 60Hz";
}

} // namespace

WriteReplayInputs* WriteReplayInputs::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<WriteReplayInputs>();
    return instance_.Get();
}

void WriteReplayInputs::Awake() {
    // The first instance to wake keeps the slot; OnDestroy clears it only when it holds this same
    // object, so destroying a second recorder does not unset the first.
    if (!instance_) instance_ = this;
}

void WriteReplayInputs::OnDestroy() {
    Unfollow();
    if (instance_.Get() == this) instance_ = nullptr;
}

void WriteReplayInputs::StartRecording() {
    ReplayUtils::Toast("Recording starts in 1 second...");
    StartCoroutine(DelayedStart());
}

engine::Routine WriteReplayInputs::DelayedStart() {
    co_await engine::WaitForSeconds(1.f);
    StartRecordingNow();
}

void WriteReplayInputs::StartRecordingNow() {
    sb.clear();
    // Listeners are called with the empty text too, so whatever they show of an earlier recording
    // can be replaced at once.
    OnWritingInputs.Invoke(sb);
    actualTime = 0.f;
    isWriting = true;
    IsWriteAllowed = true;
}

void WriteReplayInputs::StopRecording() {
    ReplayUtils::Toast("Recording has being stopped");
    // This also cancels a DelayedStart still waiting out its second, which would otherwise switch
    // recording back on after the stop.
    StopAllCoroutines();
    isWriting = false;
    IsWriteAllowed = false;
    actualTime = 0.f;
    timer = 0.f;
}

void WriteReplayInputs::StopRecordingAndUpload() { StopRecording(); }

std::string WriteReplayInputs::GetActualTimer() const {
    // For a timer of 125.7, minutes is 2, the remainder 5.7 is floored to 5, and the text is
    // "2:05".
    const int minutes = static_cast<int>(std::floor(timer / 60.f));
    const int seconds = static_cast<int>(std::floor(timer - static_cast<float>(minutes) * 60.f));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

void WriteReplayInputs::Update() {
    if (!isWriting || !IsWriteAllowed) return;
    timer += engine::Time::deltaTime();
    actualTime += engine::Time::deltaTime();
    const int count = engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // Written on the first touch of any phase, so a recording without touches stays empty. The
        // line itself makes sb non-empty, which keeps it from being written again.
        if (sb.empty()) WriteTxt("Resolution " + DisplayMode());
        const bool ended = touch.phase == engine::TouchPhase::Ended;
        const bool began = touch.phase == engine::TouchPhase::Began;
        if (count == 2) {
            if (ended) {
                touchZeroEndPos = engine::Input::GetTouch(0).position;
                touchOneEndPos = engine::Input::GetTouch(1).position;
                const float zero = std::fabs(touchZeroStartPos.magnitude() - touchZeroEndPos.magnitude());
                const float one = std::fabs(touchOneStartPos.magnitude() - touchOneEndPos.magnitude());
                // Both fingers can end in the same frame, and the loop then comes here twice;
                // isPinch lets only the first pass write the line. It is cleared when a finger
                // next begins while two are present.
                if (zero > kPinchPixels && one > kPinchPixels && !isPinch) {
                    WritePinch();
                    isPinch = true;
                }
            } else if (began) {
                isPinch = false;
                // Both start points are taken when either finger begins, so the finger that was
                // already down starts from where it is now, not from where it first touched.
                touchZeroStartPos = engine::Input::GetTouch(0).position;
                touchOneStartPos = engine::Input::GetTouch(1).position;
            }
        }
        if (count == 1) {
            if (ended) {
                endTouchPosition = touch.position;
                // The lengths of the two position vectors are compared, not the path between them.
                // From (300, 400) to (360, 480) they go from 500 to 600, and 100 makes a swipe;
                // ending at (330, 440) gives 550, and a difference of exactly 50 is still a tap.
                if (std::fabs(startTouchPosition.magnitude() - endTouchPosition.magnitude()) > kSwipePixels)
                    WriteSwipe(startTouchPosition, endTouchPosition);
                else
                    WriteTap(touch.position);
            } else if (began) {
                startTouchPosition = touch.position;
            }
        }
    }
}

void WriteReplayInputs::WriteTxt(const std::string& line) {
    sb += line;
    sb += '\n';
    OnWritingInputs.Invoke(sb);
}

void WriteReplayInputs::WriteTap(engine::Vector2 p) {
    DetectInputField();
    WriteTxt("Wait " + Num(actualTime));
    WriteTxt("Tap " + Num(p.x) + " " + Num(p.y));
    // Restarting the gap here makes each Wait relative to the gesture before it: gestures
    // finishing at 2.5 s and 4 s record waits of 2.5 and 1.5.
    actualTime = 0.f;
}

void WriteReplayInputs::WriteSwipe(engine::Vector2 from, engine::Vector2 to) {
    WriteTxt("Wait " + Num(actualTime));
    WriteTxt("Swipe " + Num(from.x) + " " + Num(from.y) + " " + Num(to.x) + " " + Num(to.y));
    actualTime = 0.f;
}

void WriteReplayInputs::WritePinch() {
    WriteTxt("Wait " + Num(actualTime));
    WriteTxt("Pinch " + Num(touchZeroStartPos.x) + " " + Num(touchZeroStartPos.y) + " " + Num(touchZeroEndPos.x) + " " +
             Num(touchZeroEndPos.y) + " " + Num(touchOneStartPos.x) + " " + Num(touchOneStartPos.y) + " " +
             Num(touchOneEndPos.x) + " " + Num(touchOneEndPos.y));
    actualTime = 0.f;
}

// A line break in the text is written as a backslash and an n, because the macro holds one command
// per line. No Wait is written and actualTime is left running, so the time spent typing goes into
// the next gesture's Wait. Unfollowing lets a later tap on the same field attach a new listener.
void WriteReplayInputs::WriteField(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    WriteTxt("Field " + escaped);
    Unfollow();
    if (auto* keyboard = virtualKeyboard.Get()) {
        keyboard->tmpField = nullptr;
        keyboard->legacyField = nullptr;
    }
}

// The field this tap selected: its end of editing becomes a Field line.
void WriteReplayInputs::DetectInputField() {
    auto* system = engine::EventSystem::current();
    engine::GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    auto* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    // A tap that selects no field leaves the followed one alone, so its end of editing can still
    // be recorded.
    if (!field) return;
    if (auto* keyboard = virtualKeyboard.Get()) {
        if (field->kind == engine::InputField::Kind::TextMeshPro)
            keyboard->tmpField = field;
        else
            keyboard->legacyField = field;
    }
    Follow(field);
}

void WriteReplayInputs::Follow(engine::InputField* field) {
    if (followed_.Get() == field) return; // one Field line per end of editing
    Unfollow();
    followed_ = field;
    // The listener holds a handle instead of a plain this and checks it when called, since the
    // field may outlive the recorder.
    engine::Handle<WriteReplayInputs> self = this;
    listeners_.push_back(field->onEndEdit.AddListener([self](const std::string& text) {
        if (auto* writer = self.Get()) writer->WriteField(text);
    }));
}

void WriteReplayInputs::Unfollow() {
    // The ids are only meaningful for the followed field's event, so both are cleared together; if
    // the field is already gone, there is nothing to remove them from.
    if (auto* field = followed_.Get())
        for (int id : listeners_) field->onEndEdit.RemoveListener(id);
    listeners_.clear();
    followed_ = nullptr;
}

} // namespace fw
