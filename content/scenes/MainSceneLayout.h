#pragma once
// Where the main scene puts things: the world (camera, tank, pet) in world units and the
// interface boxes on the 540 x 960 portrait reference canvas.
#include "content/scenes/SceneKit.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace content::layout {

// World: the camera sees the whole 540 x 960 backdrop.
inline constexpr float kCameraSize = 960.f / kit::kPixelsPerUnit / 2.f;
inline constexpr engine::Vector3 kCameraPosition{0.f, 0.f, -10.f};
inline constexpr engine::Color kWaterColor{0.05f, 0.16f, 0.28f, 1.f};
inline constexpr int kBackdropWidth = 540, kBackdropHeight = 960;
inline constexpr engine::Vector3 kPetPosition{0.f, -0.6f, 0.f};
inline constexpr int kPetSpriteSize = 300;
inline constexpr float kPetTouchRadius = 1.2f;
inline constexpr int kBubbleSize = 40;
inline constexpr engine::Vector3 kBubbles[] = {{-2.1f, -2.8f, 0.f}, {-1.7f, 0.4f, 0.f}, {2.0f, -1.9f, 0.f}, {1.6f, 1.6f, 0.f}};

// Heads-up display along the top.
inline constexpr kit::Box kCoins{{0.f, 1.f}, {20.f, -20.f}, {150.f, 56.f}};
inline constexpr kit::Box kGems{{0.f, 1.f}, {185.f, -20.f}, {150.f, 56.f}};
inline constexpr kit::Box kCounterIcon{{0.f, 0.5f}, {0.f, 0.f}, {56.f, 56.f}};
inline constexpr kit::Box kCounterLabel{{1.f, 0.5f}, {0.f, 0.f}, {92.f, 48.f}};
inline constexpr float kCounterTextSize = 34.f;
inline constexpr kit::Box kExperienceBar{{0.5f, 1.f}, {-30.f, -100.f}, {360.f, 36.f}};
inline constexpr engine::Color kExperienceColor{0.55f, 0.85f, 0.45f, 1.f};
inline constexpr kit::Box kEvolveButton{{0.5f, 1.f}, {200.f, -88.f}, {120.f, 60.f}};
inline constexpr float kEvolveTextSize = 28.f;
inline constexpr kit::Box kBookButton{{1.f, 1.f}, {-20.f, -20.f}, {88.f, 88.f}};

// Care buttons in a row along the bottom, each with its need ring around it.
inline constexpr float kCareButtonSize = 108.f;
inline constexpr float kCareButtonSpacing = 126.f;
inline constexpr float kCareButtonBottom = 36.f;
inline constexpr float kNeedRingGrow = 14.f;
inline constexpr engine::Color kLoveColor{0.98f, 0.55f, 0.66f, 1.f};
inline constexpr engine::Color kFoodColor{1.f, 0.68f, 0.36f, 1.f};
inline constexpr engine::Color kCleanColor{0.38f, 0.78f, 0.92f, 1.f};
inline constexpr engine::Color kSleepColor{0.52f, 0.54f, 0.9f, 1.f};

// The x of care button i of n, centred.
constexpr float CareButtonX(int i, int n) { return (static_cast<float>(i) - (static_cast<float>(n) - 1.f) / 2.f) * kCareButtonSpacing; }

} // namespace content::layout
