#pragma once
// The replay's hand: two virtual fingers that press, drag and release at screen points through
// the same input path as real touches (so the interface and the pet react alike), and a small
// touch list that the pinch zoom reads during a replay. When a virtual tap selects a text
// field, the field goes into the virtual keyboard's slots for a later Field line.
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"
#include "engine/scene/MonoBehaviour.h"

#include <array>
#include <functional>
#include <vector>

namespace fw {

class VirtualTouch : public engine::MonoBehaviour {
public:
    static constexpr int kFingers = 2;

    static inline std::array<engine::Touch, kFingers> touches{};
    static inline int touchCount = 0;

    // Presses or releases one finger (0 or 1) at a screen point.
    void TapAt(int finger, engine::Vector2 point, bool pressed);
    // Drags a finger from start to end over `seconds` of game time; returns at once and runs the
    // continuation (when given) after the release.
    void HoldClickOverSeconds(std::function<void()> continuation, int finger, engine::Vector2 start,
                              engine::Vector2 end, float seconds);

    static engine::Touch GetTouch(int finger);
    static const std::array<engine::Touch, kFingers>& Touches() { return touches; }
    static int TouchCount() { return touchCount; }

    // Lifts every finger where it is and drops the drags under way.
    void ReleaseAll();
    // True while injected touches have not yet reached the interface or a drag runs.
    bool busy() const { return settleFrames_ > 0 || drags_ > 0; }
    // Runs `then` once nothing is busy (at once when nothing is).
    void WhenIdle(std::function<void()> then);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Hold(std::function<void()> continuation, int finger, engine::Vector2 start, engine::Vector2 end,
                         float seconds);
    void NoteSelectedField();
    void RunIdleCallbacks();

    std::array<bool, kFingers> down_{};
    std::array<engine::Vector2, kFingers> at_{};
    int settleFrames_ = 0;
    int drags_ = 0;
    std::vector<std::function<void()>> whenIdle_;
};

} // namespace fw
