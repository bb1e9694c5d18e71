#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/Axolog/AxologLoader.h"
#include "game/Skins/Skinner.h"
#include "game/UI/PageSwipe.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/MarketArt.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneBookLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
using engine::Vector2;
using kit::Box;
namespace B = layout::book;

constexpr int kColumns = 4, kRows = 3;
constexpr float kButtonStep = 108.f, kButtonSize = 96.f;
constexpr Vector2 kGridCentre{0.f, 190.f};
constexpr float kDotsY = 4.f;
constexpr Vector2 kPreviewAt{-30.f, -230.f};
constexpr float kPreviewScale = 0.7f;
constexpr Box kEmoji{{0.5f, 0.5f}, {175.f, -150.f}, {96.f, 96.f}};

// The adult's parts as the pet wears them (world units from its centre), back to front.
struct Part {
    const char* name;
    Vector2 at;
    int slot; // index in the loader's body list, -1 for gills
    bool flip;
};
constexpr Part kParts[] = {
    {"Tail", {0.55f, -0.45f}, 1, false},    {"Limb BL", {-0.7f, -0.75f}, 5, true},
    {"Limb BR", {0.7f, -0.75f}, 6, false},  {"Body", {0.f, -0.35f}, 2, false},
    {"Limb FL", {-0.75f, -0.2f}, 3, true},  {"Limb FR", {0.75f, -0.2f}, 4, false},
    {"Gills R", {0.95f, 0.75f}, -1, false}, {"Gills L", {-0.95f, 0.75f}, -1, true},
    {"Head", {0.f, 0.55f}, 0, false},
};

// A part sized and pivoted as its sprite, so any type's parts fit the same places.
engine::Image* PreviewPart(const Part& part, engine::Transform* parent, const std::shared_ptr<engine::Sprite>& sample) {
    GameObject* go = kit::Panel(part.name, parent, {{0.5f, 0.5f}, part.at * kit::kPixelsPerUnit, {10.f, 10.f}});
    auto* image = kit::AddImage(go, sample);
    if (sample) {
        image->SetNativeSize();
        kit::Rt(go)->pivot = sample->pivot;
    }
    if (part.flip) go->transform()->SetLocalScale({-1.f, 1.f, 1.f});
    return image;
}

} // namespace

// The catalogue page of the book: the grid of types, its dots and arrows, and the preview.
void BuildAxolog(MainParts& parts) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* page = kit::Fill("Axolog", parts.bookPages);
    page->SetActive(false);
    GameObject* index = kit::Fill("AxologIndex", page->transform());
    auto* loader = index->AddComponent<game::AxologLoader>();
    loader->lockedIcon = kit::Painted("Padlock", 64, 64, [] { return art::PaintPadlock(64); });

    GameObject* grid = kit::Panel("Grid", index->transform(),
                                  {{0.5f, 0.5f}, kGridCentre, {kColumns * kButtonStep, kRows * kButtonStep}});
    kit::AddImage(grid, nullptr, Color{1.f, 1.f, 1.f, 0.f}, true);
    auto face = PanelSprite("AxologButton", pal.white, pal.panelBorder);
    engine::Handle<game::AxologLoader> ref(loader);
    for (int i = 0; i < kColumns * kRows; ++i) {
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.f) * kButtonStep;
        const float y = ((kRows - 1) / 2.f - static_cast<float>(i / kColumns)) * kButtonStep;
        auto* button = kit::AddButton("Type" + std::to_string(i), grid->transform(),
                                      {{0.5f, 0.5f}, {x, y}, {kButtonSize, kButtonSize}}, face);
        GameObject* icon =
            kit::Panel("Head", button->transform(), {{0.5f, 0.5f}, {}, Vector2{kButtonSize, kButtonSize} * 0.8f});
        loader->iconHeads.emplace_back(kit::AddImage(icon, nullptr));
        loader->colorButtons.emplace_back(button);
        button->onClick.AddListener([ref, i] {
            if (auto* l = ref.Get()) l->LoadAxolotlBody(i);
        });
    }
    auto* swipe = grid->AddComponent<game::PageSwipe>();
    swipe->next = [ref] {
        if (auto* l = ref.Get()) l->MovePagesForward();
    };
    swipe->previous = [ref] {
        if (auto* l = ref.Get()) l->MovePagesBackward();
    };
    AddPageArrows(index->transform(), {{0.5f, 0.5f}, {-232.f, kGridCentre.y}, {48.f, 48.f}},
                  {{0.5f, 0.5f}, {232.f, kGridCentre.y}, {48.f, 48.f}}, swipe->previous, swipe->next);

    // One dot a page of the whole catalogue.
    const game::Skinner* skinner = game::Skinner::instance();
    const int types = skinner ? static_cast<int>(skinner->axolotls.size()) : 0;
    const int pages = std::max(1, (types + kColumns * kRows - 1) / (kColumns * kRows));
    loader->SelectedSprite = kit::Painted("PageDotOn", 32, 32, [] { return art::PaintPageDot(32, true); });
    loader->UnselectedSprite = kit::Painted("PageDotOff", 32, 32, [] { return art::PaintPageDot(32, false); });
    for (int i = 0; i < pages; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2.f) * B::kDotStep;
        GameObject* dot = kit::Panel("Dot" + std::to_string(i), index->transform(),
                                     {{0.5f, 0.5f}, {x, kDotsY}, {B::kDotSize, B::kDotSize}});
        loader->dots.emplace_back(kit::AddImage(dot, loader->UnselectedSprite));
    }

    // The preview: the chosen type's adult, and its emoji beside it.
    GameObject* preview = kit::Panel("Preview", index->transform(), {{0.5f, 0.5f}, kPreviewAt, {300.f, 260.f}});
    preview->transform()->SetLocalScale({kPreviewScale, kPreviewScale, 1.f});
    loader->body.resize(7);
    const game::AxolotlType* sample = skinner && !skinner->axolotls.empty() ? &skinner->axolotls.front() : nullptr;
    for (const Part& part : kParts) {
        std::shared_ptr<engine::Sprite> sprite;
        if (sample)
            sprite = part.slot == 0   ? sample->head
                     : part.slot == 1 ? sample->tail
                     : part.slot == 2 ? sample->body
                     : part.slot > 2  ? sample->limbs
                                      : sample->mainGills;
        engine::Image* image = PreviewPart(part, preview->transform(), sprite);
        if (part.slot >= 0)
            loader->body[static_cast<std::size_t>(part.slot)] = image;
        else
            loader->gills.emplace_back(image);
    }
    loader->emoji = kit::AddImage(kit::Panel("Emoji", index->transform(), kEmoji), nullptr);

    auto* cm = parts.canvas.Get();
    cm->book.axolog = page;
    cm->book.axologIndex = index;
}

} // namespace content::mainscene
