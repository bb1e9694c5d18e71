/*
 * Builds the book's catalogue page, with two views under one parent: the index of types with its
 * preview, and the treasure grid. AxologLoader receives the buttons, heads, dots and preview
 * images and does the work behind the taps; AxologPage does the same for the treasure slots.
 * Swipes and arrows run the same paging functions. The switchboard references are set at the end,
 * and the treasures button uses them to swap the two views, so parts.canvas and parts.bookPages
 * must be filled in before BuildAxolog runs.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/Axolog/AxologLoader.h"
#include "game/Axolog/AxologPage.h"
#include "game/Items/ItemController.h"
#include "game/Items/ItemSlot.h"
#include "game/Skins/Skinner.h"
#include "game/UI/PageSwipe.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/MarketArt.h"
#include "content/art/Palette.h"
#include "content/scenes/AdultFigure.h"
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

// The number of buttons made and the page count both come from these two, so changing them keeps
// the dots in step: 4 x 3 gives 12 types a page.
constexpr int kColumns = 4, kRows = 3;
constexpr float kButtonStep = 108.f, kButtonSize = 96.f;
constexpr Vector2 kGridCentre{0.f, 190.f};
constexpr float kDotsY = 4.f;
constexpr Vector2 kPreviewAt{-30.f, -230.f};
constexpr float kPreviewScale = 0.7f;
constexpr Box kEmoji{{0.5f, 0.5f}, {175.f, -150.f}, {96.f, 96.f}};
constexpr Box kTreasuresButton{{0.5f, 0.5f}, {130.f, -385.f}, {200.f, 76.f}};
// The treasure grid: 4 x 4 cells.
constexpr int kTreasureColumns = 4, kTreasureRows = 4;
constexpr float kTreasureStep = 104.f, kTreasureCell = 92.f;
constexpr Vector2 kTreasureGridCentre{0.f, 10.f};

// The catalogue's treasure page: the item grid, paged by arrows, swipes and the wheel.
GameObject* BuildTreasurePage(Transform* parent) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* page = kit::Fill("AxologPage", parent);
    GameObject* cells = kit::Panel(
        "Grid", page->transform(),
        {{0.5f, 0.5f}, kTreasureGridCentre, {kTreasureColumns * kTreasureStep, kTreasureRows * kTreasureStep}});
    // A fully transparent image that still takes touches, so swipes that start in the gaps between
    // cells reach the grid.
    kit::AddImage(cells, nullptr, Color{1.f, 1.f, 1.f, 0.f}, true);
    auto* grid = cells->AddComponent<game::AxologPage>();
    auto face = PanelSprite("AxologCell", pal.white, pal.panelBorder);
    for (int i = 0; i < kTreasureColumns * kTreasureRows; ++i) {
        // Cells run left to right and then down, centred on the grid. With a step of 104, cell 0
        // is at (-156, 156), cell 5 at (-52, 52) and cell 15 at (156, -156).
        const float x = (static_cast<float>(i % kTreasureColumns) - (kTreasureColumns - 1) / 2.f) * kTreasureStep;
        const float y = ((kTreasureRows - 1) / 2.f - static_cast<float>(i / kTreasureColumns)) * kTreasureStep;
        GameObject* cell = kit::Panel("Cell" + std::to_string(i), cells->transform(),
                                      {{0.5f, 0.5f}, {x, y}, {kTreasureCell, kTreasureCell}});
        kit::AddImage(cell, face);
        auto* slot = cell->AddComponent<game::ItemSlot>();
        slot->display = kit::AddImage(
            kit::Panel("Item", cell->transform(), {{0.5f, 0.5f}, {}, Vector2{kTreasureCell, kTreasureCell} * 0.8f}),
            nullptr);
        // Slots are added in reading order, so a slot's index in the list is its place on the
        // page.
        grid->_slots.emplace_back(slot);
    }
    engine::Handle<game::AxologPage> ref(grid);
    auto* swipe = cells->AddComponent<game::PageSwipe>();
    swipe->next = [ref] {
        if (auto* g = ref.Get()) g->MoveNextPage();
    };
    swipe->previous = [ref] {
        if (auto* g = ref.Get()) g->MovePreviousPage();
    };
    // Half the grid's width plus a margin of 20: 4 * 104 / 2 + 20 = 228, which puts the arrows
    // just outside the outer columns.
    const float half = kTreasureColumns * kTreasureStep / 2.f + 20.f;
    // The arrows take the swipe's own functions, so both must be assigned before this call.
    AddPageArrows(page->transform(), {{0.5f, 0.5f}, {-half, kTreasureGridCentre.y}, {48.f, 48.f}},
                  {{0.5f, 0.5f}, {half, kTreasureGridCentre.y}, {48.f, 48.f}}, swipe->previous, swipe->next);
    page->SetActive(false);
    return page;
}

} // namespace

// The catalogue page of the book: the grid of types, its dots and arrows, and the preview.
void BuildAxolog(MainParts& parts) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* page = kit::Fill("Axolog", parts.bookPages);
    page->SetActive(false);
    GameObject* index = kit::Fill("AxologIndex", page->transform());
    auto* loader = index->AddComponent<game::AxologLoader>();
    // The loader gets its padlock here, while the head images below start with no sprite and wait
    // for the loader to fill them.
    loader->lockedIcon = kit::Painted("Padlock", 64, 64, [] { return art::PaintPadlock(64); });

    GameObject* grid = kit::Panel("Grid", index->transform(),
                                  {{0.5f, 0.5f}, kGridCentre, {kColumns * kButtonStep, kRows * kButtonStep}});
    kit::AddImage(grid, nullptr, Color{1.f, 1.f, 1.f, 0.f}, true);
    auto face = PanelSprite("AxologButton", pal.white, pal.panelBorder);
    engine::Handle<game::AxologLoader> ref(loader);
    for (int i = 0; i < kColumns * kRows; ++i) {
        // The same centred layout as the treasure grid with a step of 108: button 0 is at (-162,
        // 108) and button 11 at (162, -108).
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.f) * kButtonStep;
        const float y = ((kRows - 1) / 2.f - static_cast<float>(i / kColumns)) * kButtonStep;
        auto* button = kit::AddButton("Type" + std::to_string(i), grid->transform(),
                                      {{0.5f, 0.5f}, {x, y}, {kButtonSize, kButtonSize}}, face);
        GameObject* icon =
            kit::Panel("Head", button->transform(), {{0.5f, 0.5f}, {}, Vector2{kButtonSize, kButtonSize} * 0.8f});
        // iconHeads and colorButtons grow together, so one index means the same place in both;
        // keep the two calls paired.
        loader->iconHeads.emplace_back(kit::AddImage(icon, nullptr));
        loader->colorButtons.emplace_back(button);
        // The captured i is the button's place, 0 to 11, and stays the same whichever page is
        // showing.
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
    // The catalogue's size is read once, here, so the Skinner must exist by now; without it there
    // are no types and a single dot.
    const int types = skinner ? static_cast<int>(skinner->axolotls.size()) : 0;
    // Division rounded up, with at least one page: 12 types give 23 / 12 = 1, 13 give 24 / 12 = 2,
    // and 0 give 0, which is raised to 1.
    const int pages = std::max(1, (types + kColumns * kRows - 1) / (kColumns * kRows));
    loader->SelectedSprite = kit::Painted("PageDotOn", 32, 32, [] { return art::PaintPageDot(32, true); });
    loader->UnselectedSprite = kit::Painted("PageDotOff", 32, 32, [] { return art::PaintPageDot(32, false); });
    for (int i = 0; i < pages; ++i) {
        // Centres the row for odd and even counts: three dots sit at -1, 0 and 1 steps, two at
        // -0.5 and 0.5. They all start unselected.
        const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2.f) * B::kDotStep;
        GameObject* dot = kit::Panel("Dot" + std::to_string(i), index->transform(),
                                     {{0.5f, 0.5f}, {x, kDotsY}, {B::kDotSize, B::kDotSize}});
        loader->dots.emplace_back(kit::AddImage(dot, loader->UnselectedSprite));
    }

    // The preview: the chosen type's adult, and its emoji beside it.
    GameObject* preview = kit::Panel("Preview", index->transform(), {{0.5f, 0.5f}, kPreviewAt, {300.f, 260.f}});
    // The scale applies to the figure beneath as well, so the 300 x 260 panel shows at 210 x 182.
    // The emoji hangs from the index instead and keeps its full size.
    preview->transform()->SetLocalScale({kPreviewScale, kPreviewScale, 1.f});
    // The first type only gives the figure something to be built from; it is null when there is no
    // Skinner or the catalogue is empty.
    const game::AxolotlType* sample = skinner && !skinner->axolotls.empty() ? &skinner->axolotls.front() : nullptr;
    AdultFigure figure = AddAdultFigure(preview->transform(), sample);
    // The loader keeps the figure's images, so it can recolour or swap the parts without building
    // a new figure.
    loader->body.assign(figure.body.begin(), figure.body.end());
    loader->gills.assign(figure.gills.begin(), figure.gills.end());
    loader->emoji = kit::AddImage(kit::Panel("Emoji", index->transform(), kEmoji), nullptr);

    GameObject* treasures = BuildTreasurePage(page->transform());
    auto* cm = parts.canvas.Get();
    cm->book.axolog = page;
    cm->book.axologIndex = index;
    cm->book.axologPage = treasures;
    // From the types to the treasures found so far; back returns to the types.
    auto* open = TextButton("Treasures", index->transform(), kTreasuresButton, game::Game::rowIds::Index_1);
    engine::Handle<game::CanvasManager> canvas = parts.canvas;
    // The true includes inactive objects: BuildTreasurePage has already switched the page off, and
    // without it the search would miss the grid.
    engine::Handle<game::AxologPage> treasureGrid(treasures->GetComponentInChildren<game::AxologPage>(true));
    // The index is hidden before the treasures show, so the two views do not overlap. CurrentRoom
    // is read at the tap, not when the scene is built, so the grid opens on the room the player is
    // in then.
    open->onClick.AddListener([canvas, treasureGrid] {
        auto* c = canvas.Get();
        if (!c) return;
        if (c->book.axologIndex) c->book.axologIndex->SetActive(false);
        if (c->book.axologPage) c->book.axologPage->SetActive(true);
        c->ChangeHeadetText(game::Game::rowIds::Index_1);
        if (auto* g = treasureGrid.Get()) g->DrawItemsOnPage(game::ItemController::CurrentRoom);
    });
}

} // namespace content::mainscene
