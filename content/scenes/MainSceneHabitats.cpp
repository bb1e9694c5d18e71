/*
 * Registers a template builder for each habitat and builds the book page that shows them. The page
 * holds the swipe node, arrows, padlock, indicators and reveal effect, most of them handed to
 * HabitatUI through its fields. Arrows, swipes and releases call back into HabitatUI through a
 * handle, and indicator taps go through a HabitatButton on each indicator. The position table, the
 * habitat lengths and the habitat count have to agree, since they index one another unchecked.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "game/Habitat/HabitatAxolotl.h"
#include "game/Habitat/HabitatButton.h"
#include "game/Habitat/HabitatController.h"
#include "game/Habitat/HabitatObject.h"
#include "game/Habitat/HabitatSpriteSwap.h"
#include "game/Habitat/HabitatUI.h"
#include "game/Release/SerpentPath.h"
#include "game/UI/PageSwipe.h"
#include "game/UI/Switchboard/CanvasManager.h"
#include "game/UI/Widgets/SpriteSwaper.h"

#include "content/art/HabitatArt.h"
#include "content/art/Icons.h"
#include "content/art/MarketArt.h"
#include "content/scenes/MainSceneBookLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <cmath>
#include <string>
#include <vector>

namespace content::mainscene {
namespace {

using engine::Color;
using engine::Vector2;
using kit::Box;
namespace B = layout::book;

// The habitat picture on the page, and what sits around it.
constexpr Box kScene{{0.5f, 0.5f}, {0.f, 50.f}, {460.f, 460.f}};
// The picture reaches 230 units to each side, so the arrows, centred at 232 either way, straddle
// its edges at mid-height.
constexpr Box kPrevious{{0.5f, 0.5f}, {-232.f, 50.f}, {48.f, 48.f}};
constexpr Box kNext{{0.5f, 0.5f}, {232.f, 50.f}, {48.f, 48.f}};
constexpr Box kPadlock{{0.5f, 0.5f}, {0.f, 50.f}, {150.f, 150.f}};
// The picture's lower edge is at 50 - 230 = -180 and the indicators' upper edge at -240 + 22 =
// -218, which leaves 38 units between them.
constexpr float kIndicatorsY = -240.f;
constexpr float kIndicatorStep = 70.f;
constexpr float kIndicatorSize = 44.f;
constexpr Box kReveal{{0.5f, 0.5f}, {}, {180.f, 180.f}};
constexpr float kOrnamentSize = 72.f;

// Each habitat's slots (centres on its picture, and their size) and ornament spots on the bank.
struct HabitatLayout {
    std::vector<Vector2> slots;
    float slotSize;
    // The full count, reached at the habitat's highest level; lower levels show a part of it.
    int ornaments;
    Vector2 waterCentre;
    Vector2 bank; // half-axes of the ring the ornaments stand on
};

// The table is static, so the returned reference stays valid after the call. h is not checked and
// must be 0, 1 or 2; another habitat needs a row here first.
const HabitatLayout& LayoutOf(int h) {
    static const HabitatLayout kLayouts[] = {
        {{{0.f, -55.f}}, 150.f, 4, {0.f, -55.f}, {200.f, 140.f}},
        {{{-115.f, -45.f}, {0.f, -90.f}, {115.f, -45.f}}, 120.f, 6, {0.f, -55.f}, {215.f, 165.f}},
        {{{-165.f, 30.f},
          {-55.f, 30.f},
          {55.f, 30.f},
          {165.f, 30.f},
          {-165.f, -50.f},
          {-55.f, -50.f},
          {55.f, -50.f},
          {165.f, -50.f},
          {-110.f, -130.f},
          {0.f, -130.f},
          {110.f, -130.f},
          {0.f, 95.f}},
         84.f,
         12,
         {0.f, -46.f},
         {215.f, 180.f}},
    };
    return kLayouts[h];
}

// Painted at 460 pixels for a box of 460 units, so a change to the size of kScene should be
// matched here.
std::shared_ptr<engine::Sprite> SceneSprite(int h) {
    return kit::Painted("HabitatScene" + std::to_string(h), 460, 460,
                        [h] { return art::PaintHabitatScene(h, 460, 460); });
}

std::shared_ptr<engine::Sprite> OrnamentSprite(int kind) {
    return kit::Painted("HabitatOrnament" + std::to_string(kind), 96, 96,
                        [kind] { return art::PaintHabitatOrnament(kind, 96); });
}

// Where ornament i of n stands: along the far and near banks, alternating, away from the slots.
Vector2 OrnamentAt(const HabitatLayout& l, int i, int n) {
    // Even ornaments get angles between 0.05 and 0.95 of a half turn, the upper arc; odd ones get
    // 1.05 to 1.95, the lower arc. The gaps keep both clear of the ring's left and right ends. In
    // the first habitat, with n = 4, ornament 0 has t = 0.125 and an angle of about 29 degrees,
    // which puts it near (174, 13); ornament 1 has t = 0.375 and about 250 degrees, near (-69,
    // -186).
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float angle = 3.14159265f * (i % 2 == 0 ? t * 0.9f + 0.05f : 1.05f + t * 0.9f);
    return {l.waterCentre.x + std::cos(angle) * l.bank.x, l.waterCentre.y + std::sin(angle) * l.bank.y};
}

// One habitat, as its template builds it: the picture, a look per level (level k shows the
// first k / slots of its ornaments), the slot pictures and the layer the reveal rides on.
GameObject* BuildHabitat(int h, Transform* parent) {
    const HabitatLayout& l = LayoutOf(h);
    GameObject* root = kit::Panel("HabitatObject_" + std::to_string(h), parent, {{0.5f, 0.5f}, {}, kScene.size});
    auto* habitat = root->AddComponent<game::HabitatObject>();
    habitat->HabitatId = h;
    kit::AddImage(root, SceneSprite(h));

    // The slot count comes from the controller, not from the layout, so the layout must list at
    // least this many slot positions. It must also be above zero, as it divides below.
    const int slots = game::HabitatController::GetHabitatLength(h);
    game::HabitatLevelList looks;
    for (int level = 0; level <= slots; ++level) {
        GameObject* look = kit::Fill("Level" + std::to_string(level), root->transform());
        // Multiplying first keeps the whole-number division from dropping to zero too early. With
        // 6 ornaments and 3 slots, levels 0 to 3 show 0, 2, 4 and 6; the last level shows them
        // all.
        const int shown = level * l.ornaments / slots;
        for (int i = 0; i < shown; ++i) {
            // Placed by the full count rather than by the number shown, so an ornament keeps its
            // spot from one level to the next.
            const Vector2 at = OrnamentAt(l, i, l.ornaments);
            kit::AddImage(kit::Panel("Ornament" + std::to_string(i), look->transform(),
                                     {{0.5f, 0.5f}, at, {kOrnamentSize, kOrnamentSize}}),
                          OrnamentSprite(i + h));
        }
        // Only the bare look of level 0 starts switched on.
        look->SetActive(level == 0);
        looks.pairs.push_back({{look}});
    }
    // Each of the slots + 1 entries receives its own copy of the complete list of looks, not just
    // the look of its level.
    habitat->LevelPairs.assign(static_cast<std::size_t>(slots) + 1, looks);

    const auto empty = kit::Painted("HabitatEmptySlot", 96, 96, [] { return art::PaintHabitatEmptySlot(96); });
    const auto bubble = kit::Painted("HabitatBubble", 48, 48, [] { return art::PaintHabitatBubbles(48, 0); });
    const auto bubbles = kit::Painted("HabitatBubbles", 48, 48, [] { return art::PaintHabitatBubbles(48, 1); });
    for (int s = 0; s < slots; ++s) {
        GameObject* go = kit::Panel("Slot" + std::to_string(s), root->transform(),
                                    {{0.5f, 0.5f}, l.slots[static_cast<std::size_t>(s)], {l.slotSize, l.slotSize}});
        kit::AddImage(go, empty);
        auto* picture = go->AddComponent<game::HabitatAxolotl>();
        picture->group = go->AddComponent<engine::CanvasGroup>();
        picture->LockedSprite = empty;
        // A resident breathes bubbles now and then.
        const float b = l.slotSize * 0.32f;
        // The bubbles sit at the slot's upper right corner and scale with it: a slot of 150 puts a
        // 48 unit picture 63 units out from the centre both ways, so it reaches 12 units past the
        // edge.
        GameObject* face =
            kit::Panel("Bubbles", go->transform(), {{0.5f, 0.5f}, {l.slotSize * 0.42f, l.slotSize * 0.42f}, {b, b}});
        picture->face = kit::AddImage(face, bubble);
        auto* swaper = face->AddComponent<game::SpriteSwaper>();
        swaper->imageRenderer = picture->face;
        swaper->sprites = {bubble, bubbles};
        swaper->Delay = 0.9f;
        picture->swaper = swaper;
        // Added in slot order, so the index in this list is the slot number.
        habitat->axolots.emplace_back(picture);
    }
    habitat->BGParent = kit::Fill("Effects", root->transform())->transform();
    return root;
}

// The reveal: a burst of light that swells and fades over the new slot while it twinkles.
engine::Animator* BuildReveal(GameObject* page) {
    GameObject* effect = kit::Panel("HabitatBFD", page->transform(), kReveal);
    const auto starA = kit::Painted("HabitatRevealA", 128, 128, [] { return art::PaintStar(128); });
    const auto starB = kit::Painted("HabitatRevealB", 128, 128, [] { return art::PaintBubble(128); });
    auto* image = kit::AddImage(effect, starA);
    // The alpha track below names this component, so it has to be on the effect itself.
    effect->AddComponent<engine::CanvasGroup>();
    auto* swap = effect->AddComponent<game::HabitatSpriteSwap>();
    swap->image = image;
    swap->a = starA;
    swap->b = starB;
    auto ctrl = std::make_shared<engine::AnimatorController>("HabitatReveal");
    // The light is fully opaque by the 0.2 key, while it is still swelling towards 1.2, and its
    // last key returns alpha to 0, so the effect ends unseen at its largest. The events alternate
    // the two pictures, starting with B because the image begins on A.
    ctrl->AddState("Reveal", 1.2f, false)
        .AnimateLocalScale("", engine::AnimationCurve({{0.f, 0.3f}, {0.4f, 1.2f}, {1.f, 1.5f}}),
                           engine::AnimationCurve({{0.f, 0.3f}, {0.4f, 1.2f}, {1.f, 1.5f}}))
        .AnimateAlpha("", "CanvasGroup", engine::AnimationCurve({{0.f, 0.f}, {0.2f, 1.f}, {1.f, 0.f}}))
        .AddEvent(0.25f, "SwapB")
        .AddEvent(0.5f, "SwapA")
        .AddEvent(0.75f, "SwapB");
    auto* animator = effect->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = ctrl;
    engine::Handle<game::HabitatSpriteSwap> ref(swap);
    // The handler names must match the event names in the state above, or the pictures will not
    // alternate.
    animator->AddEventHandler(
        "SwapA",
        [ref] {
            if (auto* s = ref.Get()) s->SwapA();
        },
        swap);
    animator->AddEventHandler(
        "SwapB",
        [ref] {
            if (auto* s = ref.Get()) s->SwapB();
        },
        swap);
    effect->SetActive(false);
    return animator;
}

} // namespace

// The habitat page of the book: the three habitats, one at a time, paged by arrows, swipes,
// the wheel and their indicators. Each released axolotl moves into the next free slot.
void BuildHabitats(MainParts& parts) {
    // Nothing is built in this loop. Each builder captures its own copy of h, so it still knows
    // its habitat when it is run later.
    for (int h = 0; h < game::HabitatController::TotalHabitats; ++h)
        engine::Templates::Register(game::HabitatUI::TemplatePath(h),
                                    [h](Transform* parent) { return BuildHabitat(h, parent); });

    GameObject* page = kit::Fill("Habitats", parts.bookPages);
    page->SetActive(false);
    auto* ui = page->AddComponent<game::HabitatUI>();
    GameObject* node = kit::Panel("Habitat", page->transform(), kScene);
    ui->habitatNode = node->transform();
    // With no sprite and zero alpha this image shows nothing; it is there for the swipe component
    // on the same node.
    kit::AddImage(node, nullptr, Color{1.f, 1.f, 1.f, 0.f}, true);
    engine::Handle<game::HabitatUI> ref(ui);
    auto* swipe = node->AddComponent<game::PageSwipe>();
    swipe->next = [ref] {
        if (auto* u = ref.Get()) u->LoadNextHabitat();
    };
    swipe->previous = [ref] {
        if (auto* u = ref.Get()) u->PreviousHabitat();
    };
    // The arrows reuse the swipe's two callbacks, so this must come after both are assigned, or
    // they would be handed empty functions.
    AddPageArrows(page->transform(), kPrevious, kNext, swipe->previous, swipe->next);

    GameObject* padlock = kit::Panel("Locked", page->transform(), kPadlock);
    kit::AddImage(padlock, kit::Painted("Padlock", 64, 64, [] { return art::PaintPadlock(64); }));
    padlock->SetActive(false);
    ui->lockedIcon = padlock;

    ui->CurrentSprite = kit::Painted("HabitatDotOn", 48, 48, [] { return art::PaintPageDot(48, true); });
    ui->UnusedSprite = kit::Painted("HabitatDotOff", 48, 48, [] { return art::PaintPageDot(48, false); });
    ui->LockedSprite = kit::Painted("HabitatDotLocked", 48, 48, [] { return art::PaintPadlock(48); });
    // Set before the loop below, which reads it back both for its end and to centre the row.
    ui->TotalHabitats = game::HabitatController::TotalHabitats;
    for (int h = 0; h < ui->TotalHabitats; ++h) {
        // With three habitats the indicators land at x of -70, 0 and 70.
        const float x = (static_cast<float>(h) - static_cast<float>(ui->TotalHabitats - 1) / 2.f) * kIndicatorStep;
        auto* button =
            kit::AddButton("Indicator" + std::to_string(h), page->transform(),
                           {{0.5f, 0.5f}, {x, kIndicatorsY}, {kIndicatorSize, kIndicatorSize}}, ui->LockedSprite);
        auto* tap = button->gameObject()->AddComponent<game::HabitatButton>();
        tap->ui = ui;
        engine::Handle<game::HabitatButton> tapRef(tap);
        button->onClick.AddListener([tapRef, h] {
            if (auto* t = tapRef.Get()) t->OnTap(h);
        });
        // The images are kept in habitat order, and each starts on the padlock picture.
        ui->IndexCircles.emplace_back(button->GetComponent<engine::Image>());
    }
    ui->HabitatBFD = BuildReveal(page);

    auto* cm = parts.canvas.Get();
    // The canvas is used unchecked and must exist by now, while a missing serpent path only means
    // that releases are not passed on to this page.
    cm->book.habitats = page;
    // Every release moves its axolotl here; the reveal waits for the next visit.
    if (auto* path = cm->book.snakePath.Get()) {
        path->onReleased = [ref](int type, int variant) {
            if (auto* u = ref.Get()) u->TrySetReleasedAxolotl(type, variant);
        };
    }
}

} // namespace content::mainscene
