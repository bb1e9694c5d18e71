#pragma once
// Where the shop page, the loading overlay, the daily-reward window and the tank's offers put
// things: interface boxes on the 540 x 960 reference canvas (page boxes relative to the book's
// centre), offers in world units.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include "content/scenes/SceneKit.h"

namespace content::layout::shop {

inline constexpr int kOverlaySortingOrder = 30;
inline constexpr int kDailySortingOrder = 13;
inline constexpr const char* kCurrencyIcons = "CurrencyIcons";

// The shop page: three pearl packs in a row, the special deal under them, then the exchange.
inline constexpr engine::Vector2 kPackSize{150.f, 236.f};
inline constexpr float kPackStep = 162.f;
inline constexpr float kPacksY = 175.f;
inline constexpr kit::Box kPackPicture{{0.5f, 1.f}, {0.f, -12.f}, {104.f, 104.f}};
inline constexpr kit::Box kPackAmount{{0.5f, 1.f}, {0.f, -118.f}, {140.f, 40.f}};
inline constexpr kit::Box kPackPrice{{0.5f, 0.f}, {0.f, 12.f}, {128.f, 52.f}};
inline constexpr float kAmountTextSize = 30.f;
inline constexpr float kPriceTextSize = 26.f;
inline constexpr kit::Box kDeal{{0.5f, 0.5f}, {0.f, -45.f}, {480.f, 140.f}};
inline constexpr kit::Box kDealPicture{{0.f, 0.5f}, {14.f, 0.f}, {110.f, 110.f}};
inline constexpr kit::Box kDealAmount{{0.5f, 0.5f}, {-10.f, 0.f}, {210.f, 90.f}};
inline constexpr kit::Box kDealPrice{{1.f, 0.5f}, {-16.f, 0.f}, {128.f, 56.f}};
inline constexpr kit::Box kGemsToCoins{{0.5f, 0.5f}, {-122.f, -250.f}, {226.f, 110.f}};
inline constexpr kit::Box kCoinsToGems{{0.5f, 0.5f}, {122.f, -250.f}, {226.f, 110.f}};
inline constexpr float kExchangeTextSize = 30.f;

// The loading overlay while a purchase runs.
inline constexpr kit::Box kLoadingBox{{0.5f, 0.5f}, {0.f, 0.f}, {260.f, 120.f}};
inline constexpr engine::Color kDim{0.f, 0.f, 0.f, 0.5f};

// The daily-reward button under the coin counter, its badge, and the window.
inline constexpr kit::Box kPearltle{{0.f, 1.f}, {20.f, -150.f}, {88.f, 88.f}};
inline constexpr kit::Box kBadge{{1.f, 1.f}, {4.f, 4.f}, {30.f, 30.f}};
inline constexpr kit::Box kWindow{{0.5f, 0.5f}, {0.f, 0.f}, {500.f, 860.f}};
inline constexpr kit::Box kWindowTitle{{0.5f, 1.f}, {0.f, -26.f}, {360.f, 56.f}};
inline constexpr float kTitleTextSize = 40.f;
inline constexpr kit::Box kWindowClose{{1.f, 1.f}, {-18.f, -18.f}, {64.f, 64.f}};
inline constexpr kit::Box kDog{{0.5f, 1.f}, {0.f, -96.f}, {220.f, 220.f}};
inline constexpr engine::Vector2 kStandItemSize{54.f, 54.f};
inline constexpr float kStandItemsY = 100.f;
inline constexpr float kStandItemStep = 64.f;
inline constexpr kit::Box kGauge{{0.5f, 0.5f}, {0.f, 50.f}, {320.f, 26.f}};
inline constexpr engine::Vector2 kDaySize{60.f, 92.f};
inline constexpr float kDayStep = 66.f;
inline constexpr float kDaysY = -40.f;
inline constexpr kit::Box kDayLabel{{0.5f, 1.f}, {0.f, -4.f}, {60.f, 24.f}};
inline constexpr kit::Box kDayPicture{{0.5f, 0.f}, {0.f, 8.f}, {48.f, 48.f}};
inline constexpr float kDayTextSize = 18.f;
inline constexpr kit::Box kSlot{{0.5f, 0.5f}, {0.f, -190.f}, {220.f, 150.f}};
inline constexpr kit::Box kSlotPicture{{0.5f, 1.f}, {0.f, -10.f}, {84.f, 84.f}};
inline constexpr kit::Box kSlotCost{{0.5f, 0.f}, {0.f, 8.f}, {200.f, 44.f}};
inline constexpr float kSlotTextSize = 30.f;
inline constexpr kit::Box kTimeLeft{{0.5f, 0.5f}, {0.f, -292.f}, {440.f, 40.f}};
inline constexpr float kTimeTextSize = 26.f;
inline constexpr kit::Box kDealsButton{{0.5f, 0.f}, {0.f, 30.f}, {240.f, 64.f}};
inline constexpr kit::Box kDealsWindow{{0.5f, 0.5f}, {0.f, 0.f}, {460.f, 400.f}};
inline constexpr engine::Vector2 kDealCardSize{130.f, 220.f};
inline constexpr float kDealCardStep = 142.f;

// The tank's offers (world units).
inline constexpr engine::Vector3 kCoinBubble{-1.9f, 1.1f, 0.f};
inline constexpr engine::Vector3 kXpBubble{1.9f, 1.1f, 0.f};
inline constexpr engine::Vector3 kJellyfish{1.2f, -2.45f, 0.f};
inline constexpr engine::Vector3 kGoldenCat{-0.6f, -2.45f, 0.f};
inline constexpr int kOfferSize = 110;
inline constexpr int kOfferIconSize = 60;
inline constexpr float kOfferRadius = 0.55f;
inline constexpr int kOfferSortingOrder = 8;

} // namespace content::layout::shop
