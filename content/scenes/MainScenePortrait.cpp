// The current axolotl's portrait at the end of the experience bar (a tap on it opens the colour
// window), the stage bar shown in the evolution reveal, and the paid colour window.
#include "engine/anim/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "engine/ui/Button.h"

#include "game/Skins/BrushSlot.h"
#include "game/Skins/ChangeColorWindow.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

namespace content::mainscene {

namespace L = layout;
using engine::Color;

namespace {

// A white disc takes on whatever colour its image is tinted with, so one painter serves faces,
// slots and buttons.
std::shared_ptr<engine::Sprite> Disc(const std::string& name) {
    return kit::Painted(name, 96, 96, [] { return art::PaintRoundButton(96, art::Palette::Aquarium().white); });
}

// The portrait shakes when a new colour lands on it.
engine::Animator* PortraitAnimator(GameObject* portrait) {
    auto ctrl = std::make_shared<engine::AnimatorController>("Portrait");
    ctrl->AddInt("CrackCount");
    ctrl->AddTrigger("Loss");
    ctrl->AddState("Idle", 1.f, true);
    // The scale swells to 1.3, dips to 0.9 and ends at 1 where it began, so going back to Idle
    // causes no jump.
    const engine::AnimationCurve pulse({{0.f, 1.f}, {0.3f, 1.3f}, {0.6f, 0.9f}, {1.f, 1.f}});
    ctrl->AddState("Loss", L::kPortraitPulseSeconds).AnimateLocalScale("", pulse, pulse);
    // Only Idle leads to Loss, so a trigger raised during a pulse does not restart it midway.
    ctrl->AddTransition("Idle", "Loss").When("Loss").Duration(0.f);
    ctrl->AddTransition("Loss", "Idle").ExitTime(1.f).Duration(0.f);
    auto* animator = portrait->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = std::move(ctrl);
    return animator;
}

// The age stages along a bar, each with a face in the current type's colour.
void BuildStageBar(game::ExperienceBehaviour& growth) {
    GameObject* reveal = growth.reveal.BFD.Get();
    // Without a reveal to hang it on there is no stage bar, and the growth's bar fields stay as
    // they were.
    if (!reveal) return;
    GameObject* bar = kit::Panel("StageBar", reveal->transform(), L::kStageBar);
    growth.bar.progressBar = AddFilledBar(bar);
    // The list is emptied first so that entry i is the face at stage position i; leftovers would
    // shift every index.
    growth.bar.axolotlfaceProgressBar.clear();
    const auto face = Disc("StageFace");
    for (int i = 0; i < L::kStageFaces; ++i) {
        GameObject* go = kit::Panel("Face" + std::to_string(i), bar->transform(), L::StageFace(i));
        growth.bar.axolotlfaceProgressBar.emplace_back(kit::AddImage(go, face));
    }
}

engine::Handle<game::ChangeColorWindow> BuildColorWindow() {
    const auto& pal = art::Palette::Aquarium();
    // Order 18 lies over the reveal's 16 and under the tutorial's 20.
    GameObject* canvas = kit::RootCanvas("ColorCanvas", order::kColorSortingOrder);
    GameObject* window = kit::Fill("ColorWindow", canvas->transform());
    kit::AddImage(window, nullptr, L::kExitDim, true);
    kit::AddImage(kit::Panel("Card", window->transform(), L::kColorCard),
                  kit::Painted(
                      "ColorCard", 96, 96,
                      [] {
                          // The painter captures nothing, so it fetches the palette itself instead
                          // of relying on the local reference outside.
                          const auto& p = art::Palette::Aquarium();
                          return art::PaintRoundedPanel(96, 96, 30.f, p.cream, p.panelBorder);
                      },
                      40));
    auto* colors = window->AddComponent<game::ChangeColorWindow>();
    // The slots sit in a row whose parent is the window: a bought colour closes its grandparent.
    GameObject* row = kit::Panel("Slots", window->transform(), L::kColorSlots);
    const auto slotFace = Disc("ColorSlot");
    // The count comes from the window's own class, so there is one slot for each colour it offers,
    // stored in the same order as on screen.
    for (int i = 0; i < game::ChangeColorWindow::offered; ++i) {
        auto* button = kit::AddButton("Slot" + std::to_string(i), row->transform(), L::ColorSlot(i), slotFace);
        auto* slot = button->gameObject()->AddComponent<game::BrushSlot>();
        // The picture has no sprite and the price no text yet; both are handed to the slot to be
        // filled later.
        slot->brushRenderer = kit::AddImage(kit::Panel("Colour", button->transform(), L::kColorSlotPicture), nullptr);
        slot->priceLabel = kit::AddLabel("Price", button->transform(), L::kColorSlotPrice, "", L::kColorPriceSize,
                                         Color::FromRgba8(pal.text.ToRgba8()));
        engine::Handle<game::BrushSlot> ref(slot);
        button->onClick.AddListener([ref] {
            if (auto* s = ref.Get()) s->OnBrushTap();
        });
        colors->slots.emplace_back(slot);
    }
    auto* close = kit::AddButton("Close", window->transform(), L::kColorClose, Disc("ColorClose"));
    kit::AddLabel("Label", close->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, L::kColorClose.size}, "X", L::kColorPriceSize,
                  Color::FromRgba8(pal.text.ToRgba8()));
    engine::Handle<GameObject> windowRef(window);
    // Closing only deactivates the window, so its slots and their listeners remain for the next
    // opening.
    close->onClick.AddListener([windowRef] {
        if (auto* w = windowRef.Get()) w->SetActive(false);
    });
    // The window's component sits on this same object, so the portrait's tap calls Trigger on it
    // while it is inactive.
    window->SetActive(false);
    return colors;
}

} // namespace

engine::Image* AddFilledBar(GameObject* bar) {
    kit::AddImage(bar, kit::Painted(
                           "BarFrame", 64, 32, [] { return art::PaintBarFrame(64, 32); }, 16));
    // The fill is a child of the bar, so it is drawn over the frame and moves with it.
    auto* fill =
        kit::AddImage(kit::Fill("Fill", bar->transform()),
                      kit::Painted("BarFill", 64, 32, [] { return art::PaintBarFill(64, 32); }), L::kExperienceColor);
    // fillAmount counts only for a Filled image: 0.25 would show a quarter of the width, and the
    // zero below leaves the bar empty until progress is set.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.f;
    return fill;
}

void BuildPortrait(MainParts& parts) {
    auto* growth = parts.growth.Get();
    // The growth component and the experience bar must exist already. If either is missing, the
    // portrait, the stage bar and the colour window are all left out.
    if (!growth || !parts.experienceFill) return;
    // The portrait goes beside the fill, under their common parent, and is drawn after it because
    // it is added later.
    Transform* bar = parts.experienceFill->transform()->parent();
    auto* portrait = kit::AddButton("Portrait", bar, L::kPortrait, Disc("PortraitBack"));
    growth->bar.evoStrongestBackImage = portrait->GetComponent<engine::Image>();
    growth->bar.evoStrongestImage = kit::AddImage(kit::Panel("Face", portrait->transform(), L::kPortraitFace), nullptr);
    // The animator is on the button, the parent of the face, so back and face pulse together.
    growth->bar.evoStrongestAnimator = PortraitAnimator(portrait->gameObject());
    BuildStageBar(*growth);

    // The window is built before the tap is joined to it, because the listener copies the handle
    // at that moment.
    engine::Handle<game::ChangeColorWindow> colors = BuildColorWindow();
    portrait->onClick.AddListener([colors] {
        if (auto* w = colors.Get()) w->Trigger();
    });
}

} // namespace content::mainscene
