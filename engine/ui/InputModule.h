#pragma once
// Turns pointers into interface events for the event system on the same object: press, release,
// click (released over the handler that was pressed), enter and exit as the pointer moves,
// drags past the threshold and drops, and mouse-wheel turns to the object under the mouse. Runs once a frame right after Input updates, over every
// touch Input reports (the mouse is finger 0; real and injected input alike), and feeds typed
// text to the focused input field. Tests may call Process() or ProcessPointer() directly.
#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class InputModule : public MonoBehaviour {
public:
    // Seconds between presses that still count as one multi-click.
    static constexpr float kMultiClickSeconds = 0.3f;

    // One frame's worth of input from Input.
    void Process();
    // One pointer's state this frame.
    void ProcessPointer(int pointerId, Vector2 position, TouchPhase phase);

    bool IsPointerOverGameObject(int pointerId) const;
    // The tracked pointer, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Installs the once-a-frame processing (idempotent).
    static void EnsureFrameHook();

protected:
    void OnDisable() override;

private:
    PointerEventData& Pointer(int id);
    void Press(PointerEventData& pe, GameObject* over);
    void Release(PointerEventData& pe, GameObject* over, bool canceled);
    void Drag(PointerEventData& pe);
    void HandleEnterExit(PointerEventData& pe, GameObject* newEnter);
    void Scroll();
    void FeedText();

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> released_;    // released last frame: forgotten at the start of the next
    std::vector<RaycastResult> hits_; // reused by every pointer's raycast
};

} // namespace engine
