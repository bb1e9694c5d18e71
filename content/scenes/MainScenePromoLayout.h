#pragma once
// Where the promotional-code field goes: a row of the settings page when the book has one,
// else a small page of its own, opened from a button in the book's corner.
#include "content/scenes/SceneKit.h"

namespace content::layout::promo {

// On the settings page, under the privacy centre button.
inline constexpr kit::Box kSettingsField{{0.5f, 0.5f}, {-70.f, -405.f}, {280.f, 56.f}};
inline constexpr kit::Box kSettingsRedeem{{0.5f, 0.5f}, {150.f, -405.f}, {140.f, 56.f}};

// The page of its own.
inline constexpr kit::Box kOpener{{0.f, 1.f}, {24.f, -24.f}, {150.f, 60.f}};
inline constexpr kit::Box kCard{{0.5f, 0.5f}, {0.f, 40.f}, {460.f, 320.f}};
inline constexpr kit::Box kTitle{{0.5f, 1.f}, {0.f, -30.f}, {400.f, 60.f}};
inline constexpr kit::Box kPageField{{0.5f, 0.5f}, {0.f, 10.f}, {380.f, 64.f}};
inline constexpr kit::Box kPageRedeem{{0.5f, 0.f}, {0.f, 40.f}, {240.f, 64.f}};

inline constexpr float kTitleSize = 36.f;
inline constexpr float kTextSize = 28.f;
inline constexpr int kCharacterLimit = 40;

} // namespace content::layout::promo
