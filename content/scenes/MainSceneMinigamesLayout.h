#pragma once
// Where the minigames sit: the menu's button and circle, the minigame canvas's bar and exit
// button, and the bubble game's pool in the tank.
#include "content/scenes/SceneKit.h"

namespace content::layout::minigames {

inline constexpr int kCanvasSortingOrder = 11;
inline constexpr int kMenuSortingOrder = 11;
// Over the trip button's energy bar, in the right-hand column.
inline constexpr kit::Box kMenuButton{{1.f, 0.f}, {-12.f, 492.f}, {96.f, 96.f}};
// The entries sit on a circle around the pet.
inline constexpr float kEntrySize = 104.f;
inline constexpr float kEntryRadius = 150.f;
inline constexpr float kEntryTextSize = 22.f;

inline constexpr kit::Box kStreakBar{{0.5f, 1.f}, {0.f, -110.f}, {320.f, 40.f}};
// Where the book button stands outside the games (the games hide it).
inline constexpr kit::Box kExitButton{{1.f, 1.f}, {-20.f, -20.f}, {88.f, 88.f}};

// The bubble game: bubbles and bombs in the pool, their size and rise (world units a frame).
inline constexpr int kBubbleCount = 7;
inline constexpr int kBombCount = 2;
inline constexpr int kBubblePixels = 128;
inline constexpr float kBubbleScale = 0.9f;
inline constexpr float kBubbleTouchRadius = 0.6f;
inline constexpr float kBubbleMinSpeed = 0.02f;
inline constexpr float kBubbleMaxSpeed = 0.045f;
inline constexpr float kBubbleMinDelay = 0.f;
inline constexpr float kBubbleMaxDelay = 6.f;
inline constexpr int kBubbleSortingOrder = 8;

} // namespace content::layout::minigames

namespace content::layout::minigames {

// The ball catch, in the game's own frame (placed on the pet's x + 0.5 when it starts): the
// launcher above the view, three lanes whose middle one lies on the pet, the catch band around
// the pet's height.
inline constexpr int kBallCount = 4;
inline constexpr int kBallPixels = 96;
inline constexpr float kBallScale = 0.8f;
inline constexpr engine::Vector3 kLauncher{-0.5f, 5.6f, -1.f};
inline constexpr float kLaneXs[] = {-2.2f, -0.5f, 1.2f};
inline constexpr float kLaneY = -4.6f;
inline constexpr float kCatchMinY = -0.7f;
inline constexpr float kCatchMaxY = 0.3f;
inline constexpr float kMinItemTime = 1.6f;
inline constexpr float kMaxItemTime = 2.6f;
inline constexpr int kBasketSize = 5;
inline constexpr engine::Vector3 kBasket{-0.5f, 3.2f, -1.f};
inline constexpr float kBasketStep = 0.55f;
inline constexpr float kBasketBallScale = 0.4f;

} // namespace content::layout::minigames
