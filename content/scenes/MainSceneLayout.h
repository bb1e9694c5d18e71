#pragma once
// Where the main scene puts things: the world (camera, tank, pet) in world units and the
// interface boxes on the 540 x 960 portrait reference canvas.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include "content/scenes/SceneKit.h"

namespace content::layout {

// World: the camera sees the backdrop's whole height and a portrait screen's width of it; the
// tank is twice that wide, and a drag pans across it.
inline constexpr float kCameraSize = 960.f / kit::kPixelsPerUnit / 2.f;
inline constexpr engine::Vector3 kCameraPosition{0.f, 0.f, -10.f};
inline constexpr engine::Color kWaterColor{0.05f, 0.16f, 0.28f, 1.f};
inline constexpr int kBackdropWidth = 1080, kBackdropHeight = 960;
inline constexpr engine::Vector3 kDragSurfaceOffset{0.f, 0.f, 20.f}; // behind the backdrop
inline constexpr engine::Vector2 kDragSurfaceSize{200.f, 200.f};
inline constexpr int kDragSurfaceOrder = -10000;
inline constexpr engine::Vector3 kPetPosition{0.f, -0.6f, 0.f};
inline constexpr int kPetSpriteSize = 300;
inline constexpr float kPetTouchRadius = 1.2f;
inline constexpr int kBubbleSize = 40;
inline constexpr engine::Vector3 kBubbles[] = {
    {-2.1f, -2.8f, 0.f}, {-1.7f, 0.4f, 0.f}, {2.0f, -1.9f, 0.f}, {1.6f, 1.6f, 0.f}};

// Where the pet swims, and where flights land (just inside the top and bottom of the view).
// They keep the whole pet between the tutorial's text box and the food menu, inside the glass.
inline constexpr engine::Vector3 kWaypoints[] = {
    {-0.9f, -0.2f, 0.f}, {0.9f, -0.9f, 0.f}, {0.2f, -0.1f, 0.f}, {-0.7f, -1.0f, 0.f}};
inline constexpr engine::Vector3 kExpBarTarget{-0.3f, 3.8f, 0.f};
inline constexpr engine::Vector3 kCoinsTarget{-2.2f, 4.3f, 0.f};
inline constexpr engine::Vector3 kExploreTarget{2.1f, -2.32f, 0.f}; // under the trip button

// Heads-up display along the top.
inline constexpr kit::Box kCoins{{0.f, 1.f}, {20.f, -20.f}, {150.f, 56.f}};
inline constexpr kit::Box kGems{{0.f, 1.f}, {185.f, -20.f}, {150.f, 56.f}};
inline constexpr kit::Box kCounterIcon{{0.f, 0.5f}, {0.f, 0.f}, {56.f, 56.f}};
inline constexpr kit::Box kCounterLabel{{1.f, 0.5f}, {0.f, 0.f}, {92.f, 48.f}};
inline constexpr float kCounterTextSize = 34.f;
inline constexpr float kCounterPulseScale = 1.25f;
inline constexpr float kCounterPulseSeconds = 0.25f;
inline constexpr kit::Box kExperienceBar{{0.5f, 1.f}, {-64.f, -100.f}, {320.f, 36.f}};
inline constexpr engine::Color kExperienceColor{0.55f, 0.85f, 0.45f, 1.f};
inline constexpr float kExperienceInset = 6.f; // the frame's rim around the fill
// Wide enough for the longest translation of its label.
inline constexpr kit::Box kEvolveButton{{0.5f, 1.f}, {182.f, -112.f}, {150.f, 52.f}};
inline constexpr float kEvolveTextSize = 28.f;
inline constexpr kit::Box kEvolveArrow{{0.5f, 1.f}, {182.f, -216.f}, {48.f, 48.f}};
inline constexpr kit::Box kEvolutionSteps{{0.5f, 0.5f}, {0.f, 190.f}, {480.f, 44.f}};
inline constexpr float kEvolutionStepSize = 40.f;
inline constexpr float kEvolutionStepSpacing = 46.f;
inline constexpr kit::Box kBookButton{{1.f, 1.f}, {-20.f, -20.f}, {88.f, 88.f}};

// Care buttons in a row along the bottom, each with its need ring around it.
inline constexpr float kCareButtonSize = 108.f;
inline constexpr float kCareButtonSpacing = 126.f;
inline constexpr float kCareButtonBottom = 36.f;
inline constexpr float kNeedRingGrow = 20.f;
inline constexpr engine::Color kLoveColor{0.98f, 0.55f, 0.66f, 1.f};
inline constexpr engine::Color kFoodColor{1.f, 0.68f, 0.36f, 1.f};
inline constexpr engine::Color kCleanColor{0.38f, 0.78f, 0.92f, 1.f};
inline constexpr engine::Color kSleepColor{0.52f, 0.54f, 0.9f, 1.f};

// The food menu: slots in a row above the care buttons; one food costs coins, one is free.
inline constexpr int kFoodSlots = 2;
inline constexpr int kFreeFoodSlot = 0; // the first-run tutorial puts its food here, before any coins
inline constexpr int kFoodPrice = 5;
inline constexpr float kFoodSlotSize = 110.f;
inline constexpr float kFoodSlotSpacing = 240.f;
inline constexpr float kFoodSlotBottom = 190.f;
inline constexpr kit::Box kFoodPriceLabel{{0.5f, 0.f}, {0.f, -26.f}, {90.f, 32.f}};
inline constexpr float kFoodPriceSize = 26.f;
constexpr float FoodSlotX(int i) { return (static_cast<float>(i) - (kFoodSlots - 1) / 2.f) * kFoodSlotSpacing; }

// Care in the tank: the pet's layer (the petting hand looks for it), the hand and the shower.
inline constexpr int kPetLayer = 8;
inline constexpr int kPettingHandSize = 160;
inline constexpr int kShowerheadSize = 150;
inline constexpr float kShowerheadAboveStream = 0.36f; // puts the painted nozzle on the stream
inline constexpr float kShowerStreamHeight = 1.5f;
inline constexpr int kDropSize = 24;
inline constexpr int kGunkSize = 220;
inline constexpr engine::Vector3 kSleepFloor{0.f, -2.6f, 0.f};
inline constexpr engine::Color kNightLight{0.04f, 0.06f, 0.2f, 0.55f};

// The first tutorial's text box along the top, its hints and bubbles.
// The box sits just under the experience bar and the evolve button, short enough to leave the
// pet in view below it.
inline constexpr kit::Box kTutorialDialog{{0.5f, 1.f}, {0.f, -172.f}, {500.f, 150.f}};
inline constexpr kit::Box kTutorialText{{0.5f, 0.5f}, {0.f, 6.f}, {456.f, 116.f}};
inline constexpr float kTutorialTextSize = 30.f;
inline constexpr float kTutorialTypingSeconds = 0.035f; // between two typed characters
inline constexpr kit::Box kTutorialArrow{{1.f, 0.f}, {-22.f, 14.f}, {40.f, 40.f}};
inline constexpr kit::Box kTutorialNext{{0.5f, 0.f}, {0.f, -36.f}, {180.f, 56.f}};
inline constexpr float kTutorialNextSize = 28.f;
// Pivot at the top: turned half round it hangs up from the anchor, its tip at the bar.
inline constexpr kit::Box kSignalArrow{{0.5f, 1.f}, {-64.f, -196.f}, {56.f, 56.f}};
inline constexpr kit::Box kShowerArrow{{0.5f, 0.5f}, {0.f, 150.f}, {80.f, 80.f}};
inline constexpr kit::Box kGachaHand{{0.5f, 0.5f}, {0.f, -120.f}, {120.f, 120.f}};
inline constexpr float kBubbleHintSize = 150.f;
inline constexpr int kPointingHandSize = 140;
inline constexpr float kHintAboveButton = 0.95f;                    // world units above a care button's centre
inline constexpr engine::Vector3 kEvoTapOffset{0.25f, -0.55f, 0.f}; // from the pet's root to the hand's centre

// The release: the net and the light over the pet, the cover that sweeps the screen.
inline constexpr kit::Box kReleaseNet{{0.5f, 0.5f}, {0.f, -40.f}, {320.f, 320.f}};
inline constexpr engine::Color kNetColor{0.85f, 0.95f, 1.f, 0.8f};
inline constexpr kit::Box kReleaseLight{{0.5f, 0.5f}, {0.f, 120.f}, {360.f, 360.f}};
inline constexpr engine::Color kTransitionColor{0.05f, 0.16f, 0.28f, 1.f};
inline constexpr float kTransitionSeconds = 1.f;
inline constexpr float kReleaseSeconds = 1.5f;
inline constexpr float kScreenButtonTextSize = 28.f;

// The serpent path: a card with a winding row of nodes, the reward card and the way out.
inline constexpr engine::Color kPathBackdrop{0.04f, 0.1f, 0.2f, 0.85f};
inline constexpr kit::Box kPathCard{{0.5f, 0.5f}, {0.f, 40.f}, {500.f, 700.f}};
inline constexpr int kPathNodes = 8;
inline constexpr engine::Color kEmptyNodeColor{1.f, 1.f, 1.f, 0.25f};
inline constexpr engine::Color kTrailColor{0.96f, 0.65f, 0.72f, 0.9f};
constexpr kit::Box PathNode(int i) {
    return {{0.5f, 0.5f}, {(i % 2 == 0 ? -1.f : 1.f) * 90.f, 300.f - static_cast<float>(i) * 62.f}, {70.f, 70.f}};
}
// Inside the card with a margin: the title once touched its frame.
inline constexpr kit::Box kPathTitle{{0.5f, 0.5f}, {0.f, 350.f}, {460.f, 50.f}};
inline constexpr float kPathTitleSize = 36.f;
inline constexpr engine::Color kDecorationTitle{0.55f, 0.3f, 0.75f, 1.f};
inline constexpr engine::Color kCoinsTitle{0.85f, 0.6f, 0.1f, 1.f};
inline constexpr engine::Color kGemsTitle{0.2f, 0.6f, 0.85f, 1.f};
inline constexpr kit::Box kRewardCard{{0.5f, 0.5f}, {0.f, -220.f}, {220.f, 220.f}};
inline constexpr kit::Box kRewardItem{{0.5f, 0.5f}, {0.f, 12.f}, {140.f, 140.f}};
inline constexpr kit::Box kRewardAmount{{0.5f, 0.f}, {0.f, 8.f}, {200.f, 44.f}};
inline constexpr float kRewardAmountSize = 36.f;
inline constexpr kit::Box kPathExit{{0.5f, 0.f}, {0.f, 60.f}, {200.f, 64.f}};

// The egg gacha: the machine, its nine shuffled eggs, the new egg and the buttons below.
inline constexpr engine::Color kGachaBackdrop{0.05f, 0.16f, 0.28f, 0.9f};
inline constexpr kit::Box kGachaMachine{{0.5f, 0.5f}, {0.f, 80.f}, {440.f, 560.f}};
constexpr kit::Box ShuffledEgg(int i) {
    return {
        {0.5f, 0.5f}, {static_cast<float>(i % 3 - 1) * 120.f, 260.f - static_cast<float>(i / 3) * 110.f}, {90.f, 90.f}};
}
inline constexpr kit::Box kGachaEgg{{0.5f, 0.5f}, {0.f, -90.f}, {160.f, 160.f}};
inline constexpr kit::Box kGachaNewLabel{{0.5f, 0.5f}, {90.f, -20.f}, {70.f, 70.f}};
// Under the machine, clear of its frame.
inline constexpr kit::Box kGachaMoreEggs{{0.5f, 0.5f}, {0.f, -230.f}, {200.f, 44.f}};
inline constexpr kit::Box kGachaTurn{{0.5f, 0.f}, {0.f, 120.f}, {200.f, 64.f}};
inline constexpr kit::Box kGachaRetry{{0.5f, 0.f}, {-120.f, 120.f}, {200.f, 64.f}};
inline constexpr kit::Box kGachaPrice{{0.5f, 0.f}, {0.f, -30.f}, {100.f, 32.f}};
inline constexpr kit::Box kGachaPriceCoin{{0.f, 0.5f}, {-20.f, 0.f}, {40.f, 40.f}};
inline constexpr kit::Box kGachaTake{{0.5f, 0.f}, {120.f, 120.f}, {200.f, 64.f}};
inline constexpr float kCrankSeconds = 0.4f;
inline constexpr float kShuffleSeconds = 1.2f;
inline constexpr float kGachaExitSeconds = 0.5f;

// The reveal: a light curtain and a glow behind the new look.
inline constexpr engine::Color kRevealCurtain{1.f, 0.97f, 0.88f, 1.f};
inline constexpr kit::Box kRevealGlow{{0.5f, 0.5f}, {0.f, 60.f}, {420.f, 420.f}};
inline constexpr engine::Color kRevealGlowColor{1.f, 0.9f, 0.6f, 0.5f};
inline constexpr float kRevealSeconds = 2.5f;
inline constexpr float kRevealExitSeconds = 0.6f;

// The emitter's bursts, and where the hunger bubbles rise over a baby, a child and an adult.
inline constexpr float kBurstSeconds = 0.6f;
inline constexpr engine::Vector3 kHungerBubbles[] = {{0.f, 0.7f, 0.f}, {0.f, 0.9f, 0.f}, {0.f, 1.1f, 0.f}};

// The portrait at the experience bar's left end, the reveal's stage bar and the colour window.
inline constexpr kit::Box kPortrait{{0.f, 0.5f}, {-30.f, 0.f}, {76.f, 76.f}};
inline constexpr kit::Box kPortraitFace{{0.5f, 0.5f}, {0.f, 0.f}, {58.f, 58.f}};
inline constexpr float kPortraitPulseSeconds = 0.6f;
inline constexpr kit::Box kStageBar{{0.5f, 0.f}, {0.f, 150.f}, {420.f, 36.f}};
inline constexpr int kStageFaces = 4; // egg, baby, child, adult
inline constexpr float kStageStops[kStageFaces] = {0.185f, 0.455f, 0.722f, 1.f};
constexpr kit::Box StageFace(int i) { return {{kStageStops[i], 0.5f}, {0.f, 0.f}, {52.f, 52.f}}; }
inline constexpr kit::Box kColorCard{{0.5f, 0.5f}, {0.f, 0.f}, {480.f, 300.f}};
inline constexpr kit::Box kColorSlots{{0.5f, 0.5f}, {0.f, 0.f}, {480.f, 160.f}};
constexpr kit::Box ColorSlot(int i) {
    return {{0.5f, 0.5f}, {(static_cast<float>(i) - 1.f) * 145.f, 10.f}, {120.f, 120.f}};
}
inline constexpr kit::Box kColorSlotPicture{{0.5f, 0.5f}, {0.f, 8.f}, {86.f, 86.f}};
inline constexpr kit::Box kColorSlotPrice{{0.5f, 0.f}, {0.f, -22.f}, {110.f, 32.f}};
inline constexpr float kColorPriceSize = 26.f;
inline constexpr kit::Box kColorClose{{1.f, 1.f}, {-60.f, -250.f}, {56.f, 56.f}};

// The question before leaving the game: a card over a dimmed tank.
inline constexpr engine::Color kExitDim{0.f, 0.f, 0.f, 0.5f};
inline constexpr kit::Box kExitCard{{0.5f, 0.5f}, {0.f, 0.f}, {460.f, 320.f}};
inline constexpr kit::Box kExitText{{0.5f, 0.5f}, {0.f, 50.f}, {400.f, 150.f}};
inline constexpr float kExitTextSize = 30.f;
inline constexpr kit::Box kExitYes{{0.5f, 0.f}, {100.f, 40.f}, {160.f, 64.f}};
inline constexpr kit::Box kExitNo{{0.5f, 0.f}, {-100.f, 40.f}, {160.f, 64.f}};

// The x of care button i of n, centred.
constexpr float CareButtonX(int i, int n) {
    return (static_cast<float>(i) - (static_cast<float>(n) - 1.f) / 2.f) * kCareButtonSpacing;
}

// Where care button i of n sits in the world, at the reference screen size.
constexpr engine::Vector3 CareButtonWorld(int i, int n) {
    return {CareButtonX(i, n) / kit::kPixelsPerUnit,
            (kCareButtonBottom + kCareButtonSize / 2.f - kit::kReferenceResolution.y / 2.f) / kit::kPixelsPerUnit, 0.f};
}

} // namespace content::layout
