#pragma once
// Records the player's touches as a replay macro: a Resolution line at the first touch, then a
// Wait and a Tap, Swipe or Pinch line per finished gesture, and a Field line when a tapped text
// field ends its editing.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class InputField;
}

namespace fw {

class VirtualKeyBoard;

class WriteReplayInputs : public engine::MonoBehaviour {
public:
    // A one-finger touch whose distance from the screen origin changes more than this is a swipe;
    // a two-finger one whose fingers both change more than kPinchPixels is a pinch.
    static constexpr float kSwipePixels = 50.f;
    static constexpr float kPinchPixels = 20.f;

    float actualTime = 0.f;
    float timer = 0.f;
    engine::Vector2 startTouchPosition, endTouchPosition;
    engine::Vector2 touchZeroStartPos, touchOneStartPos, touchZeroEndPos, touchOneEndPos;
    bool isPinch = false;
    bool isWriting = false;
    bool IsWriteAllowed = false;
    std::string sb;
    engine::Handle<VirtualKeyBoard> virtualKeyboard;

    // The whole macro text after every written line.
    static inline engine::Event<const std::string&> OnWritingInputs;

    static WriteReplayInputs* Instance();

    void StartRecording();
    // Starts at once: for a recording asked for at start-up, where no tap on the panel must be
    // left out, so the macro lines up with a replay started at the first frame.
    void StartRecordingNow();
    void StopRecording();
    void StopRecordingAndUpload();
    // "m:ss" of the time recorded so far.
    std::string GetActualTimer() const;

    void WriteTap(engine::Vector2 p);
    void WriteSwipe(engine::Vector2 from, engine::Vector2 to);
    void WritePinch();
    void WriteField(const std::string& text);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DelayedStart();
    void WriteTxt(const std::string& line);
    void DetectInputField();
    void Follow(engine::InputField* field);
    void Unfollow();

    static inline engine::Handle<WriteReplayInputs> instance_;
    // Our own end-of-editing listeners, so the field's other listeners stay.
    engine::Handle<engine::InputField> followed_;
    std::vector<int> listeners_;
};

} // namespace fw
