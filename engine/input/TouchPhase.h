#pragma once
// The stage of a touch in the current frame.
namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

} // namespace engine
