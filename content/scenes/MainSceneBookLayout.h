#pragma once
// Where the book and its market pages put things, on the 540 x 960 reference canvas. Page
// boxes are relative to the book's centre.
#include "engine/core/Color.h"

#include "content/scenes/SceneKit.h"

namespace content::layout::book {

inline constexpr kit::Box kPaper{{0.5f, 0.5f}, {0.f, 0.f}, {520.f, 920.f}};
inline constexpr kit::Box kHeader{{0.5f, 1.f}, {0.f, -34.f}, {340.f, 64.f}};
inline constexpr float kHeaderTextSize = 40.f;
inline constexpr kit::Box kClose{{1.f, 1.f}, {-22.f, -30.f}, {72.f, 72.f}};
inline constexpr kit::Box kBack{{0.f, 1.f}, {22.f, -30.f}, {72.f, 72.f}};

// The index: two columns of page buttons.
inline constexpr engine::Vector2 kIndexButtonSize{228.f, 104.f};
inline constexpr float kIndexColumnX = 120.f;
inline constexpr float kIndexTopY = 270.f;
inline constexpr float kIndexRowStep = 130.f;
inline constexpr int kIndexPlaces = 10;
inline constexpr float kIndexTextSize = 30.f;
// The label keeps clear of the button's rounded border and shrinks to fit.
inline constexpr engine::Vector2 kIndexLabelSize{180.f, 64.f};
inline constexpr float kIndexTextSizeMin = 18.f;

// A market page: a 3 x 3 grid of slots with arrows either side, the page dots, the placement
// slots, then the chef and the purchase button.
inline constexpr int kGridColumns = 3;
inline constexpr int kGridSlots = 9;
inline constexpr float kSlotSize = 124.f;
inline constexpr float kSlotStep = 140.f;
inline constexpr kit::Box kPreviousArrow{{0.5f, 0.5f}, {-228.f, 150.f}, {52.f, 52.f}};
inline constexpr kit::Box kNextArrow{{0.5f, 0.5f}, {228.f, 150.f}, {52.f, 52.f}};
inline constexpr kit::Box kSwipeArea{{0.5f, 0.5f}, {0.f, 150.f}, {440.f, 440.f}};
inline constexpr float kDotsY = -104.f;
inline constexpr float kDotStep = 30.f;
inline constexpr float kDotSize = 20.f;
inline constexpr float kMenuSlotsY = -200.f;
inline constexpr float kMenuSlotSize = 116.f;
inline constexpr float kMenuSlotStep = 150.f;
inline constexpr kit::Box kUnequipCross{{0.5f, 0.5f}, {48.f, 48.f}, {44.f, 44.f}};
inline constexpr kit::Box kChef{{0.5f, 0.5f}, {-140.f, -350.f}, {170.f, 170.f}};
inline constexpr kit::Box kPurchase{{0.5f, 0.5f}, {80.f, -350.f}, {240.f, 96.f}};
inline constexpr kit::Box kPurchaseLabel{{0.5f, 0.5f}, {-26.f, 0.f}, {150.f, 60.f}};
inline constexpr kit::Box kPurchaseCoin{{0.5f, 0.5f}, {68.f, 0.f}, {52.f, 52.f}};
inline constexpr kit::Box kFreeLabel{{0.5f, 0.5f}, {0.f, 0.f}, {200.f, 60.f}};
inline constexpr float kPurchaseTextSize = 34.f;
inline constexpr kit::Box kReveal{{0.5f, 0.5f}, {0.f, 150.f}, {240.f, 240.f}};
inline constexpr engine::Vector2 kDragSize{120.f, 120.f};
inline constexpr engine::Color kBlockerColor{0.f, 0.f, 0.f, 0.25f};
// The egg market's pages hold the 14 groups it lists: a full grid, then the rest.
inline constexpr int kEggPageSlots[] = {9, 5};

} // namespace content::layout::book
