#pragma once
// Where the snake scene puts things: the world in world units, the interface on the portrait
// reference canvas. The view, the water and the counters are the main scene's.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include "content/scenes/SceneKit.h"

namespace content::snakelayout {

// The swimmer: a little faster than the design's 1 unit a second, so crossing the tank takes
// about three seconds; turning a half circle takes one and a half.
inline constexpr float kSwimSpeed = 1.6f;
inline constexpr float kTurnSpeed = 120.f;
inline constexpr int kSwimmerPixels = 150;
inline constexpr engine::Vector2 kSwimmerCapsule{0.6f, 1.1f};
inline constexpr engine::Vector3 kSwimmerStart{0.f, -1.5f, 0.f};

inline constexpr int kTreats = 3;
inline constexpr int kTreatPixels = 80;
inline constexpr float kTreatRadius = 0.3f;
inline constexpr int kCoins = 2;
inline constexpr int kCoinPixels = 72;
inline constexpr float kCoinRadius = 0.3f;
inline constexpr int kUrchinPixels = 96;
inline constexpr float kUrchinRadius = 0.32f;

// Interface.
inline constexpr kit::Box kBackButton{{0.f, 1.f}, {20.f, -20.f}, {88.f, 88.f}};
inline constexpr kit::Box kCoinCounter{{1.f, 1.f}, {-20.f, -36.f}, {150.f, 56.f}};
inline constexpr kit::Box kFunBar{{0.5f, 1.f}, {-30.f, -44.f}, {200.f, 34.f}};
inline constexpr kit::Box kFunHeart{{0.f, 0.5f}, {-22.f, 0.f}, {52.f, 52.f}};

} // namespace content::snakelayout
