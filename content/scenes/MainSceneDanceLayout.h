#pragma once
// Where the memory dance sits on the minigame canvas: the row of step arrows under the streak
// bar and the instruction line under them.
#include "content/scenes/SceneKit.h"

namespace content::layout::dance {

inline constexpr int kSteps = 5;
inline constexpr float kSlotSize = 88.f;
inline constexpr float kSlotStep = 100.f;
inline constexpr float kRowY = -200.f;
inline constexpr int kArrowPixels = 128;
inline constexpr kit::Box kInstruction{{0.5f, 1.f}, {0.f, -290.f}, {460.f, 76.f}};
inline constexpr float kInstructionTextSize = 52.f;
inline constexpr float kInstructionInSeconds = 0.3f;
inline constexpr float kInstructionOutSeconds = 0.25f;
// The menu entry, between the ball's and the bubbles' mirror image.
inline constexpr float kEntryAngle = 150.f;

} // namespace content::layout::dance
