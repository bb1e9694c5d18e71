#pragma once
// Where the feature tutorials put their boxes and hints on the 540 x 960 reference canvas. The
// egg market's and the book tutorial's boxes are relative to the book's centre; the chest
// tutorial's to the heads-up display and its chest area.
#include "engine/core/Color.h"

#include "content/scenes/SceneKit.h"

namespace content::layout::tutorials {

// A tutorial's speech box: its text and, under it, the "next" sign.
inline constexpr kit::Box kDialogText{{0.5f, 0.5f}, {-8.f, 4.f}, {412.f, 104.f}}; // clear of the arrow
inline constexpr float kDialogTextSize = 26.f;
inline constexpr float kDialogTextMin = 18.f;
inline constexpr kit::Box kDialogNext{{0.5f, 0.f}, {0.f, -34.f}, {180.f, 56.f}};
inline constexpr float kDialogNextSize = 28.f;
inline constexpr kit::Box kDialogArrow{{1.f, 0.f}, {-14.f, 10.f}, {32.f, 32.f}};

// The egg market: the box between the grid and the purchase row, the hand over the button.
inline constexpr kit::Box kEggDialog{{0.5f, 0.5f}, {0.f, -140.f}, {480.f, 130.f}};
inline constexpr kit::Box kEggHand{{0.5f, 0.5f}, {80.f, -290.f}, {96.f, 96.f}};

// The chest tutorial: the box at the top of the screen under the daily gift, the hand over the
// trip button, the bubble on it, the arrow beside slot 0's bubble pointing at the slot.
inline constexpr kit::Box kChestDialog{{0.5f, 1.f}, {0.f, -240.f}, {500.f, 130.f}};
inline constexpr kit::Box kTripHand{{0.5f, 0.5f}, {-8.f, 70.f}, {96.f, 96.f}};
inline constexpr float kTripBubbleSize = 132.f;
inline constexpr kit::Box kSlotArrow{{0.f, 0.f}, {197.f, 244.f}, {50.f, 50.f}}; // centred there
inline constexpr kit::Box kChestNext{{0.5f, 0.f}, {0.f, -36.f}, {200.f, 60.f}};

// The catalogue's popup over a dimmed page.
inline constexpr engine::Color kPopupDim{0.02f, 0.08f, 0.14f, 0.45f};
inline constexpr kit::Box kAxologPanel{{0.5f, 0.5f}, {0.f, 40.f}, {440.f, 340.f}};
inline constexpr kit::Box kAxologText{{0.5f, 0.5f}, {0.f, 40.f}, {390.f, 200.f}};
inline constexpr float kAxologTextSize = 30.f;
inline constexpr kit::Box kAxologOk{{0.5f, 0.f}, {0.f, 30.f}, {200.f, 64.f}};

// The book's tutorial page: the picture, its text and the next button.
inline constexpr kit::Box kBookPicture{{0.5f, 0.5f}, {0.f, 150.f}, {420.f, 420.f}};
inline constexpr int kBookPicturePixels = 420;
inline constexpr kit::Box kBookText{{0.5f, 0.5f}, {0.f, -180.f}, {440.f, 190.f}};
inline constexpr float kBookTextSize = 34.f;
inline constexpr kit::Box kBookNext{{0.5f, 0.5f}, {0.f, -360.f}, {220.f, 72.f}};

} // namespace content::layout::tutorials
