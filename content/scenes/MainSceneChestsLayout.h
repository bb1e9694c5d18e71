#pragma once
// Where the chests, the trips and the treasures sit: the chest slots up the left edge of the
// heads-up display, the trip button and its energy bar up the right edge, the treasure cove's
// shelves in the tank, and the popups of the chests and treasures on the 540 x 960 canvas.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include "content/scenes/SceneKit.h"

namespace content::layout::chests {

inline constexpr int kCoveCanvasOrder = 13;
inline constexpr int kChestRevealOrder = 17;

// Chest slots, bottom to top, each with its bubble to the right.
inline constexpr int kSlots = 3;
inline constexpr float kSlotSize = 88.f;
inline constexpr float kSlotLeft = 12.f;
inline constexpr float kSlotBottom = 200.f;
inline constexpr float kSlotSpacing = 100.f;
constexpr kit::Box SlotBox(int i) {
    return {{0.f, 0.f}, {kSlotLeft, kSlotBottom + static_cast<float>(i) * kSlotSpacing}, {kSlotSize, kSlotSize}};
}
inline constexpr kit::Box kSlotTimer{{0.5f, 0.f}, {0.f, -4.f}, {96.f, 30.f}};
inline constexpr float kSlotTimerSize = 22.f;
inline constexpr kit::Box kSlotBubble{{0.f, 0.5f}, {kSlotSize + 2.f, 0.f}, {78.f, 44.f}};
inline constexpr kit::Box kBubbleIcon{{0.f, 0.5f}, {4.f, 0.f}, {32.f, 32.f}};
inline constexpr kit::Box kBubbleText{{1.f, 0.5f}, {-4.f, 0.f}, {40.f, 34.f}};
inline constexpr float kBubbleTextSize = 22.f;
inline constexpr int kChestPicture = 128;

// The trip button and its energy bar above it.
inline constexpr kit::Box kTripButton{{1.f, 0.f}, {-12.f, 200.f}, {96.f, 96.f}};
inline constexpr kit::Box kEnergyBar{{1.f, 0.f}, {-42.f, 306.f}, {36.f, 170.f}};
inline constexpr engine::Color kEnergyColor{0.98f, 0.78f, 0.32f, 1.f};
// Tapped before the bar is full, the button only bounces.
inline constexpr float kTripRefusedPulse = 0.15f;
// Seconds between the stickers the pet drops while it swims.
inline constexpr float kStickerPopSeconds = 25.f;

// The slot purchase and the chest popup, centred.
inline constexpr kit::Box kPurchasePanel{{0.5f, 0.5f}, {0.f, 0.f}, {360.f, 300.f}};
inline constexpr kit::Box kPurchaseLock{{0.5f, 1.f}, {0.f, -24.f}, {110.f, 110.f}};
inline constexpr kit::Box kPurchasePrice{{0.5f, 0.5f}, {0.f, -10.f}, {160.f, 50.f}};
inline constexpr kit::Box kPurchaseGem{{0.f, 0.5f}, {0.f, 0.f}, {50.f, 50.f}};
inline constexpr kit::Box kPurchaseConfirm{{0.5f, 0.f}, {0.f, 24.f}, {180.f, 60.f}};
inline constexpr kit::Box kPanelClose{{1.f, 1.f}, {14.f, 14.f}, {56.f, 56.f}};
inline constexpr kit::Box kChestPopUp{{0.5f, 0.5f}, {0.f, -40.f}, {360.f, 150.f}};
constexpr kit::Box ChestPopUpButton(int i) {
    return {{0.5f, 0.5f}, {(static_cast<float>(i) - 1.f) * 110.f, 0.f}, {96.f, 96.f}};
}

// The chest's reveal card.
inline constexpr kit::Box kRevealCard{{0.5f, 0.5f}, {0.f, 40.f}, {440.f, 600.f}};
inline constexpr kit::Box kRevealTitle{{0.5f, 1.f}, {0.f, -30.f}, {400.f, 60.f}};
inline constexpr kit::Box kRevealItem{{0.5f, 0.5f}, {0.f, 80.f}, {240.f, 240.f}};
inline constexpr kit::Box kRevealText{{0.5f, 0.5f}, {0.f, -110.f}, {380.f, 110.f}};
inline constexpr kit::Box kRevealShare{{0.5f, 0.f}, {-100.f, 30.f}, {180.f, 60.f}};
inline constexpr kit::Box kRevealNext{{0.5f, 0.f}, {100.f, 30.f}, {180.f, 60.f}};
inline constexpr float kRevealTitleSize = 40.f;
inline constexpr float kRevealTextSize = 28.f;
inline constexpr float kRevealSeconds = 1.2f;

// The log book page: a card with a 4 x 4 grid of cells, arrows, dots and the selected treasure.
inline constexpr kit::Box kLogCard{{0.5f, 0.5f}, {0.f, -50.f}, {520.f, 830.f}};
inline constexpr int kLogColumns = 4, kLogRows = 4;
inline constexpr float kLogCell = 96.f, kLogSpacing = 106.f;
constexpr kit::Box LogCell(int i) {
    const int col = i % kLogColumns, row = i / kLogColumns;
    return {{0.5f, 0.5f},
            {(static_cast<float>(col) - (kLogColumns - 1) / 2.f) * kLogSpacing,
             250.f - static_cast<float>(row) * kLogSpacing},
            {kLogCell, kLogCell}};
}
inline constexpr kit::Box kLogPrevious{{0.5f, 0.5f}, {-160.f, -190.f}, {70.f, 70.f}};
inline constexpr kit::Box kLogNext{{0.5f, 0.5f}, {160.f, -190.f}, {70.f, 70.f}};
constexpr kit::Box LogDot(int i) {
    return {{0.5f, 0.5f}, {(static_cast<float>(i) - 1.5f) * 30.f, -190.f}, {20.f, 20.f}};
}
inline constexpr int kLogDots = 4;
inline constexpr kit::Box kLogSelected{{0.5f, 0.5f}, {-170.f, -300.f}, {110.f, 110.f}};
inline constexpr kit::Box kLogDescription{{0.5f, 0.5f}, {50.f, -300.f}, {320.f, 110.f}};
inline constexpr float kLogDescriptionSize = 24.f;
inline constexpr kit::Box kLogCoveButton{{0.5f, 0.5f}, {0.f, -400.f}, {96.f, 96.f}};

// The cove: shelves of treasures filling the view, the pet on the sand below them.
inline constexpr int kCoveColumns = 8;
inline constexpr float kCoveLeft = -2.35f, kCoveColumnStep = 0.67f;
inline constexpr float kCoveTop = 4.1f, kCoveRowStep = 0.8f;
inline constexpr float kCoveItemScale = 0.45f; // a 128-pixel treasure stands 0.58 units tall
inline constexpr float kCoveTapRadius = 0.3f;
constexpr engine::Vector3 CoveSpot(int id) {
    return {kCoveLeft + static_cast<float>(id % kCoveColumns) * kCoveColumnStep,
            kCoveTop - static_cast<float>(id / kCoveColumns) * kCoveRowStep, -1.f};
}
inline constexpr engine::Vector3 kCovePetSpot{0.f, -3.1f, 0.f};
inline constexpr kit::Box kCoveBack{{0.f, 0.f}, {20.f, 20.f}, {96.f, 96.f}};
inline constexpr kit::Box kCoveShare{{1.f, 0.f}, {-20.f, 20.f}, {96.f, 96.f}};
inline constexpr kit::Box kCoveDescription{{0.5f, 1.f}, {0.f, -30.f}, {480.f, 130.f}};
inline constexpr float kCoveDescriptionSize = 28.f;

} // namespace content::layout::chests
