#pragma once
// The handlers of the macro keywords, one small class each, keyed by their name without "State".
#include "framework/ReplayInputsSystem/IActionState.h"

namespace fw {

// Resolution W x H @ R Hz: the recorded screen; a different aspect ratio sets the screen to it.
class ResolutionState : public IActionState {
protected:
    bool Run(ReadReplayInputs& reader) override;
};
// Wait S: goes on after S seconds of game time (whole milliseconds).
class WaitState : public IActionState {
protected:
    bool Run(ReadReplayInputs& reader) override;
};
// Tap X Y: finger 0 presses and releases at the point.
class TapState : public IActionState {
protected:
    bool Run(ReadReplayInputs& reader) override;
};
// Swipe X0 Y0 X1 Y1: finger 0 drags over one second.
class SwipeState : public IActionState {
protected:
    bool Run(ReadReplayInputs& reader) override;
};
// Pinch with eight numbers: both fingers drag at once over one second.
class PinchState : public IActionState {
protected:
    bool Run(ReadReplayInputs& reader) override;
};
// Field TEXT: the selected field's text ("\n" pairs become line feeds).
class FieldState : public IActionState {
protected:
    bool Run(ReadReplayInputs& reader) override;
};
// While N: switches the reader to loop mode.
class WhileState : public IActionState {
protected:
    bool Run(ReadReplayInputs& reader) override;
};
// End: a loop marker; in line mode it only goes on.
class EndState : public IActionState {
protected:
    bool Run(ReadReplayInputs& reader) override;
};

} // namespace fw
