#pragma once
// Where the crustaceans walk and how the end-game tank is laid out.
#include "engine/core/Vector3.h"

#include "content/scenes/SceneKit.h"

namespace content::mainscene::layout::tank {

// On the sand above the care buttons: most in the view the game opens on, a few further out
// for a player who pans the tank.
inline constexpr engine::Vector3 kCrustaceanSpots[] = {
    {-4.5f, -3.f, 0.f}, {-2.15f, -3.1f, 0.f}, {-1.5f, -2.9f, 0.f}, {-0.8f, -3.15f, 0.f}, {-0.05f, -2.95f, 0.f},
    {0.7f, -3.1f, 0.f}, {1.4f, -2.9f, 0.f},   {2.1f, -3.1f, 0.f},  {3.6f, -2.95f, 0.f},  {4.6f, -3.1f, 0.f},
};
inline constexpr int kCrustaceanPixels = 76;
// In front of the pet and the stickers that pop out of it, so what shows on top takes the tap.
inline constexpr int kCrustaceanOrder = 7;
inline constexpr float kCrustaceanTapRadius = 0.4f;
inline constexpr float kCrustaceanWalk = 0.22f; // how far it scuttles either way (world units)

inline constexpr int kEndGameOrder = 13; // over the book it is opened from
inline constexpr kit::Box kTank{{0.5f, 0.5f}, {0.f, 0.f}, {500.f, 560.f}};
// The water inside the glass, in the tank's own box.
inline constexpr kit::Box kWater{{0.5f, 0.5f}, {0.f, 24.f}, {464.f, 460.f}};
inline constexpr kit::Box kAlgae{{0.5f, 0.f}, {0.f, 60.f}, {460.f, 200.f}};
inline constexpr kit::Box kStones[] = {
    {{0.5f, 0.f}, {-150.f, 52.f}, {130.f, 130.f}},
    {{0.5f, 0.f}, {20.f, 52.f}, {110.f, 110.f}},
    {{0.5f, 0.f}, {160.f, 52.f}, {120.f, 120.f}},
};
inline constexpr kit::Box kClose{{1.f, 1.f}, {-20.f, -20.f}, {96.f, 96.f}};
// The swimmers: a fraction of the water's size, scattered over its middle.
inline constexpr float kSwimmerScale = 0.22f;
inline constexpr float kSwimReach = 36.f; // pixels either way
// The button on the catalogue that opens the tank.
inline constexpr kit::Box kOpenButton{{0.5f, 0.5f}, {-195.f, -95.f}, {88.f, 88.f}};

} // namespace content::mainscene::layout::tank
