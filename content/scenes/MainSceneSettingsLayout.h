/*
 * Holds the positions, sizes and text sizes that BuildSettings and its helpers read, so the page
 * can be rearranged here without touching the building code.
 */
#pragma once
// Where the settings page and the rating prompt put things (relative to the book's centre).
#include "content/scenes/SceneKit.h"

namespace content::layout::settings {

inline constexpr float kLabelX = -120.f;
inline constexpr engine::Vector2 kLabelSize{200.f, 50.f};
inline constexpr float kTextSize = 30.f;
inline constexpr float kMusicY = 310.f;
// The y repeats kMusicY; the label and its control line up as long as both change together. The
// same holds for the rows below.
inline constexpr kit::Box kSlider{{0.5f, 0.5f}, {100.f, 310.f}, {240.f, 36.f}};
inline constexpr engine::Vector2 kHandleSize{44.f, 44.f};
inline constexpr float kNotificationsY = 230.f;
inline constexpr kit::Box kToggle{{0.5f, 0.5f}, {170.f, 230.f}, {96.f, 52.f}};
inline constexpr kit::Box kNameField{{0.5f, 0.5f}, {-30.f, 150.f}, {300.f, 60.f}};
inline constexpr kit::Box kNameEdit{{0.5f, 0.5f}, {170.f, 150.f}, {60.f, 60.f}};
inline constexpr float kLanguageY = 70.f;
inline constexpr kit::Box kLanguageName{{0.5f, 0.5f}, {110.f, 70.f}, {260.f, 50.f}};
inline constexpr int kFlagColumns = 5;
inline constexpr float kFlagsTopY = 0.f;
// Rows of flags lie at y 0, -68 and -136. A sixteenth language would open a fourth at -204, which
// runs into the support button at -240.
inline constexpr engine::Vector2 kFlagStep{88.f, 68.f};
inline constexpr engine::Vector2 kFlagSize{72.f, 48.f};
inline constexpr kit::Box kSupport{{0.5f, 0.5f}, {0.f, -240.f}, {420.f, 70.f}};
inline constexpr kit::Box kPrivacy{{0.5f, 0.5f}, {0.f, -330.f}, {420.f, 70.f}};
inline constexpr float kButtonTextSize = 26.f;

// The rating prompt: a card with the question and three answers.
inline constexpr kit::Box kRateCard{{0.5f, 0.5f}, {0.f, 0.f}, {460.f, 420.f}};
inline constexpr kit::Box kRateQuestion{{0.5f, 1.f}, {0.f, -40.f}, {400.f, 120.f}};
// The answers are 80 apart and 64 high, which leaves gaps of 16.
inline constexpr kit::Box kRateYes{{0.5f, 0.f}, {0.f, 190.f}, {300.f, 64.f}};
inline constexpr kit::Box kRateLater{{0.5f, 0.f}, {0.f, 110.f}, {300.f, 64.f}};
inline constexpr kit::Box kRateNo{{0.5f, 0.f}, {0.f, 30.f}, {300.f, 64.f}};
inline constexpr int kRateSortingOrder = 17;

} // namespace content::layout::settings
