#pragma once
// Where the party and the treasure hunt sit: their buttons in the right-hand column over the
// minigame button, the hunt's panel in the middle, the party's bunting along the top.
#include "content/scenes/SceneKit.h"

namespace content::layout::party {

inline constexpr int kPanelSortingOrder = 11;
inline constexpr int kDecorSortingOrder = 9;

inline constexpr kit::Box kPartyButton{{1.f, 0.f}, {-16.f, 600.f}, {88.f, 88.f}};
inline constexpr kit::Box kHuntButton{{1.f, 0.f}, {-16.f, 700.f}, {88.f, 88.f}};
// The price pill over the lower edge of an activity button.
inline constexpr kit::Box kPrice{{0.5f, 0.f}, {0.f, -8.f}, {76.f, 28.f}};
inline constexpr kit::Box kPriceCoin{{0.f, 0.5f}, {2.f, 0.f}, {24.f, 24.f}};
inline constexpr kit::Box kPriceText{{1.f, 0.5f}, {-6.f, 0.f}, {46.f, 26.f}};
inline constexpr float kPriceTextSize = 20.f;
inline constexpr kit::Box kHint{{0.f, 1.f}, {-6.f, 6.f}, {30.f, 30.f}};
inline constexpr float kHintTextSize = 22.f;

inline constexpr kit::Box kHuntCard{{0.5f, 0.5f}, {0.f, 40.f}, {420.f, 400.f}};
inline constexpr kit::Box kHuntTitle{{0.5f, 1.f}, {0.f, -24.f}, {380.f, 56.f}};
inline constexpr float kHuntTitleSize = 40.f;
inline constexpr kit::Box kHuntPicture{{0.5f, 0.5f}, {0.f, 30.f}, {170.f, 170.f}};
inline constexpr kit::Box kHuntGo{{0.5f, 0.f}, {0.f, 30.f}, {200.f, 72.f}};
inline constexpr kit::Box kHuntGoCoin{{0.f, 0.5f}, {30.f, 0.f}, {44.f, 44.f}};
inline constexpr kit::Box kHuntGoText{{1.f, 0.5f}, {-30.f, 0.f}, {100.f, 56.f}};
inline constexpr float kHuntGoTextSize = 38.f;
inline constexpr kit::Box kHuntClose{{1.f, 1.f}, {18.f, 18.f}, {64.f, 64.f}};
inline constexpr float kHuntPopSeconds = 0.25f;

inline constexpr int kBuntingWidth = 540;
inline constexpr int kBuntingHeight = 200;
inline constexpr kit::Box kBunting{{0.5f, 1.f}, {0.f, -150.f}, {540.f, 200.f}};
inline constexpr kit::Box kBuntingLow{{0.5f, 1.f}, {0.f, -330.f}, {540.f, 200.f}};
inline constexpr float kDecorFadeSeconds = 0.4f;

// What the activities cost and pay.
inline constexpr int kPartyCost = 25;
inline constexpr float kPartyExperience = 3.f;
inline constexpr int kHuntCost = 50;

} // namespace content::layout::party
