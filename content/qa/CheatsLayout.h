#pragma once
// Where the cheat menu's parts sit on its card (canvas units of the 540 x 960 reference screen).
#include "engine/core/Vector2.h"

namespace content::qa::layout {

// Below the pinned QA button, which stays on top of every popup.
inline constexpr engine::Vector2 kCardSize{520.f, 850.f};
inline constexpr engine::Vector2 kCardPosition{0.f, -25.f};
// The page area every page is stretched over, centred in the card at kPagesPosition.
inline constexpr engine::Vector2 kPageSize{490.f, 600.f};
inline constexpr engine::Vector2 kPagesPosition{0.f, -20.f};
inline constexpr float kRowHeight = 44.f;
inline constexpr int kFontSize = 20;
inline constexpr int kSmallFontSize = 16;

} // namespace content::qa::layout
