/*
 * Builds the memory dance screen under the minigame canvas, with its streak bar, exit button, row
 * of step arrows and animated instruction line. The pieces are handed to the MemoryDanceGame
 * component through its fields, and the finished screen is then switched off. The entry and exit
 * buttons show and hide it through the same call with opposite flags. The canvas's switchboard
 * also gets the screen and its exit button.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Input/InputManager.h"
#include "game/MiniGames/MemoryDanceGame.h"
#include "game/MiniGames/MiniGameMenu.h"

#include "content/art/DanceArt.h"
#include "content/scenes/MainSceneDanceLayout.h"
#include "content/scenes/MainSceneMinigamesKit.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <memory>
#include <string>

namespace content::mainscene {
namespace {

namespace D = layout::dance;

// The instruction line pops in on "Enter" and shrinks away on "Exit".
void AddInstructionAnimator(GameObject* label) {
    auto ctrl = std::make_shared<engine::AnimatorController>("DanceInstruction");
    ctrl->AddTrigger("Enter");
    ctrl->AddTrigger("Exit");
    const engine::AnimationCurve hidden({{0.f, 0.f}, {1.f, 0.f}});
    // Keys in seconds.
    const float inEnd = D::kInstructionInSeconds, outEnd = D::kInstructionOutSeconds;
    // With 0.3 seconds for the whole pop, the label overshoots to 1.15 at 0.21 seconds and settles
    // at full size at 0.3, which is where the Out curve starts.
    const engine::AnimationCurve in({{0.f, 0.f}, {inEnd * 0.7f, 1.15f}, {inEnd, 1.f}});
    const engine::AnimationCurve out({{0.f, 1.f}, {outEnd, 0.f}});
    ctrl->AddState("Hidden", 1.f, true).AnimateLocalScale("", hidden, hidden);
    ctrl->AddState("In", D::kInstructionInSeconds).AnimateLocalScale("", in, in);
    ctrl->AddState("Out", D::kInstructionOutSeconds).AnimateLocalScale("", out, out);
    // Enter is also accepted from Out, so a new instruction can pop in while the last one is still
    // shrinking.
    for (const char* from : {"Hidden", "Out"}) ctrl->AddTransition(from, "In").When("Enter").Duration(0.f);
    ctrl->AddTransition("In", "Out").When("Exit").Duration(0.f);
    // No trigger here: Out falls back to Hidden by itself once its clip has played through.
    ctrl->AddTransition("Out", "Hidden").ExitTime(1.f).Duration(0.f);
    auto* animator = label->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(ctrl);
}

} // namespace

void BuildDance(MainParts& parts, Transform* minigameCanvas, engine::Button& entry) {
    GameObject* screen = kit::Fill("DanceScreen", minigameCanvas);
    auto* game = screen->AddComponent<game::MemoryDanceGame>();
    // The same constant drives the loop below, so the game's step count matches the length of its
    // two arrow lists.
    game->stepNumber = D::kSteps;
    game->fill = MinigameStreakBar("StreakBar", screen->transform());
    engine::Button* exit = MinigameExitButton("Exit", screen->transform());
    game->inpManagerRef = engine::FindObjectOfType<game::InputManager>(true);

    game->rightSprite = kit::Painted("DanceRight", D::kArrowPixels, D::kArrowPixels,
                                     [] { return art::PaintDanceMarker(D::kArrowPixels, art::ColorF::Hex(0x4CB782)); });
    game->wrongSprite = kit::Painted("DanceWrong", D::kArrowPixels, D::kArrowPixels,
                                     [] { return art::PaintDanceMarker(D::kArrowPixels, art::ColorF::Hex(0xE5484D)); });
    auto arrow = kit::Painted("DanceArrow", D::kArrowPixels, D::kArrowPixels,
                              [] { return art::PaintDanceArrow(D::kArrowPixels); });
    GameObject* row = kit::Panel("Steps", screen->transform(), {{0.5f, 1.f}, {0.f, D::kRowY}, {0.f, 0.f}});
    for (int i = 0; i < D::kSteps; ++i) {
        // Centres the row on its panel: five steps at a spacing of 100 give x of -200, -100, 0,
        // 100 and 200, leaving 12 units between slots 88 wide.
        const float x = (static_cast<float>(i) - (D::kSteps - 1) / 2.f) * D::kSlotStep;
        // The arrow turns; its marker disc below the glyph turns with it unseen.
        GameObject* step = kit::Panel("Arrow" + std::to_string(i), row->transform(),
                                      {{0.5f, 0.5f}, {x, 0.f}, {D::kSlotSize, D::kSlotSize}});
        GameObject* marker =
            kit::Panel("Marker", step->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, {D::kSlotSize, D::kSlotSize}});
        game->arrowFillImages.emplace_back(kit::AddImage(marker, game->rightSprite));
        // At 0.86 of the slot the glyph is about 75.7 units wide, so some 6 units of the disc
        // frame it on each side.
        GameObject* glyph = kit::Panel("Glyph", step->transform(),
                                       {{0.5f, 0.5f}, {0.f, 0.f}, {D::kSlotSize * 0.86f, D::kSlotSize * 0.86f}});
        kit::AddImage(glyph, arrow);
        // Entry i here and in arrowFillImages belong to the same step, so both lists must be
        // filled in the same pass.
        game->arrowImages.emplace_back(kit::Rt(step));
        step->SetActive(false);
    }
    engine::TextLabel* text =
        kit::AddLabel("Instruction", screen->transform(), D::kInstruction, "", D::kInstructionTextSize);
    AddInstructionAnimator(text->gameObject());
    game->swipeText = text;
    screen->SetActive(false);

    // The listeners hold handles and resolve them at each click, so a click after the screen is
    // gone does nothing.
    engine::Handle<GameObject> screenRef(screen);
    engine::Handle<game::MiniGameMenu> menuRef(parts.minigameMenu);
    entry.onClick.AddListener([screenRef, menuRef] {
        if (auto* s = screenRef.Get()) SetMinigameShown(s, s, menuRef.Get(), true);
    });
    exit->onClick.AddListener([screenRef, menuRef] {
        if (auto* s = screenRef.Get()) SetMinigameShown(s, s, menuRef.Get(), false);
    });
    // Written to without a check, so parts.canvas must be set before this builder runs.
    auto* switchboard = parts.canvas.Get();
    switchboard->minigames.minigameDance = screen;
    switchboard->minigames.exitMinigameDance = exit;
}

} // namespace content::mainscene
