/*
 * Builds the egg, food and hat pages of the book and stores each page object in the canvas
 * manager's book. StartPage makes a hidden page with its grid, slots are put in the grid,
 * AddPaging joins swipes and arrows to the market, and FinishPage adds the chef, purchase button,
 * reveal and blocker. The builders only create objects and fill in the fields of the market
 * components; buying and page turning happen later, when callbacks call into those components.
 * Child order matters throughout, because later children are drawn over earlier ones.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Gacha/GashaponManager.h"
#include "game/Markets/AutomaticFoodMenuManager.h"
#include "game/Markets/EggsGroupMarket.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/FoodMarket.h"
#include "game/Markets/FoodMenuSlot.h"
#include "game/Markets/HatMarket.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Markets/HatsEquipedSlot.h"
#include "game/Markets/MarketSlot.h"
#include "game/Markets/PlaceableMarketSlot.h"
#include "game/UI/PageSwipe.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/MarketArt.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneBookLayout.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
using engine::Vector2;
using kit::Box;
namespace B = layout::book;

std::shared_ptr<engine::Sprite> SlotFace() {
    return PanelSprite("MarketSlot", art::Palette::Aquarium().white, art::Palette::Aquarium().panelBorder);
}

std::shared_ptr<engine::Sprite> DotSprite(bool current) {
    return kit::Painted(current ? "PageDotOn" : "PageDotOff", 32, 32,
                        [current] { return art::PaintPageDot(32, current); });
}

std::shared_ptr<engine::Sprite> Padlock() {
    return kit::Painted("Padlock", 64, 64, [] { return art::PaintPadlock(64); });
}

// The chef bobs while idle and stirs while "Cook" is on.
std::shared_ptr<engine::AnimatorController> ChefController() {
    // One bool drives both directions, so the market only has to set or clear "Cook" and never has
    // to name a state.
    auto ctrl = std::make_shared<engine::AnimatorController>("Chef");
    ctrl->AddBool("Cook");
    // Each curve ends on the value it starts with, so the loop has no visible jump. Width grows
    // while height shrinks, which reads as a squash: at 1 second the chef is 1.04 wide and 0.97
    // high.
    ctrl->AddState("Idle", 2.f, true)
        .AnimateLocalScale("", engine::AnimationCurve({{0.f, 1.f}, {1.f, 1.04f}, {2.f, 1.f}}),
                           engine::AnimationCurve({{0.f, 1.f}, {1.f, 0.97f}, {2.f, 1.f}}));
    // A faster and stronger squash with a swing from -6 to 6 degrees and back, all in 0.4 seconds.
    ctrl->AddState("Cook", 0.4f, true)
        .AnimateLocalScale("", engine::AnimationCurve({{0.f, 1.f}, {0.2f, 1.12f}, {0.4f, 1.f}}),
                           engine::AnimationCurve({{0.f, 1.f}, {0.2f, 0.9f}, {0.4f, 1.f}}))
        .AnimateRotation("", engine::AnimationCurve({{0.f, -6.f}, {0.2f, 6.f}, {0.4f, -6.f}}));
    // Zero duration means no blend between the two states, so cooking starts and stops at once.
    ctrl->AddTransition("Idle", "Cook").When("Cook").Duration(0.f);
    ctrl->AddTransition("Cook", "Idle").WhenNot("Cook").Duration(0.f);
    return ctrl;
}

// Maps a slot index to a cell, filling rows from the top left: index 0 gives one step left and one
// step up. The offsets of 1 centre the grid only when it has three columns and three rows, so
// changing the column count means changing them too.
Box GridBox(int i) {
    const int col = i % B::kGridColumns, row = i / B::kGridColumns;
    return {{0.5f, 0.5f},
            {static_cast<float>(col - 1) * B::kSlotStep, static_cast<float>(1 - row) * B::kSlotStep},
            {B::kSlotSize, B::kSlotSize}};
}

// Makes one slot of either market kind: a bordered face, an empty picture at 82% of its size and a
// padlock in the bottom right corner. The slot component gets the market, the picture and the
// lock, and chooses for itself what to show in them; no item is assigned here.
template <typename Slot>
Slot* AddSlot(const std::string& name, engine::Transform* parent, const Box& box, game::Market& market) {
    GameObject* go = kit::Panel(name, parent, box);
    kit::AddImage(go, SlotFace(), Color::white(), true);
    auto* slot = go->AddComponent<Slot>();
    slot->market = &market;
    slot->picture =
        kit::AddImage(kit::Panel("Picture", go->transform(), {{0.5f, 0.5f}, {}, box.size * 0.82f}), nullptr);
    // Added after the picture so that the padlock is drawn over it.
    GameObject* lock = kit::Panel("Lock", go->transform(), {{1.f, 0.f}, {-6.f, 6.f}, {44.f, 44.f}});
    kit::AddImage(lock, Padlock());
    slot->Lock = lock;
    return slot;
}

// The parts every market page has: the swipe area the grid sits in, the arrows, the chef, the
// purchase button with its free and price labels, the reveal and the blocker (added by Finish).
struct MarketPage {
    // Root of the page; it carries the market component and is what the book shows or hides.
    GameObject* page = nullptr;
    // Child of the page that holds the slots, or the egg pages, and receives the swipes.
    GameObject* grid = nullptr;
};

// Returns the page still inactive, so the caller can add components and children before anything
// is shown.
MarketPage StartPage(const std::string& name, MainParts& parts) {
    MarketPage p;
    p.page = kit::Fill(name, parts.bookPages);
    p.page->SetActive(false);
    p.grid = kit::Panel("Grid", p.page->transform(), B::kSwipeArea);
    // Fully transparent: the image is there to give the grid a surface for touches between the
    // slots, not to be seen.
    kit::AddImage(p.grid, nullptr, Color{1.f, 1.f, 1.f, 0.f}, true);
    return p;
}

// Gives the swipe area and the arrows the same two actions, so both ways of turning a page go
// through the market.
void AddPaging(const MarketPage& p, engine::Handle<game::Market> market) {
    auto* swipe = p.grid->AddComponent<game::PageSwipe>();
    // Captures a handle rather than a pointer and checks it on each call, so a swipe does nothing
    // once the market is gone.
    swipe->next = [market] {
        if (auto* m = market.Get()) m->MoveNextPage();
    };
    swipe->previous = [market] {
        if (auto* m = market.Get()) m->MovePreviousPage();
    };
    // The arrows receive their own copies of the callbacks; replacing swipe->next later would not
    // change the arrow.
    AddPageArrows(p.page->transform(), B::kPreviousArrow, B::kNextArrow, swipe->previous, swipe->next);
}

// Hands the market both dot sprites and one image per page. Every dot starts unselected, so the
// market has to mark the current one itself.
void AddDots(game::Market& market, engine::Transform* page, int count) {
    market.SelectedSprite = DotSprite(true);
    market.UnselectedSprite = DotSprite(false);
    for (int i = 0; i < count; ++i) {
        // Centres the row around x = 0: three dots sit at -1, 0 and 1 steps, four at -1.5, -0.5,
        // 0.5 and 1.5.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f) * B::kDotStep;
        GameObject* dot =
            kit::Panel("Dot" + std::to_string(i), page, {{0.5f, 0.5f}, {x, B::kDotsY}, {B::kDotSize, B::kDotSize}});
        market.dots.emplace_back(kit::AddImage(dot, market.UnselectedSprite));
    }
}

// Call this after the slots and paging are in place, so that the reveal and the blocker come later
// among the page's children and cover them. The gems flag only picks the currency picture; it does
// not set what the market charges.
void FinishPage(const MarketPage& p, game::Market& market, bool gems) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* chef = kit::Panel("Chef", p.page->transform(), B::kChef);
    kit::AddImage(chef, kit::Painted("Chef", 160, 160, [] { return art::PaintChef(160); }));
    auto* animator = chef->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = ChefController();
    market.ChefAnimator = animator;

    auto* buy = kit::AddButton("Purchase", p.page->transform(), B::kPurchase,
                               kit::Painted(
                                   "PurchaseFace", 120, 60,
                                   [] {
                                       const auto& pp = art::Palette::Aquarium();
                                       return art::PaintRoundedPanel(120, 60, 26.f, pp.accent, pp.white);
                                   },
                                   28));
    // The listener outlives this function, so it holds a handle and looks the market up at each
    // press.
    engine::Handle<game::Market> ref(&market);
    buy->onClick.AddListener([ref] {
        if (auto* m = ref.Get()) m->TryPurchase();
    });
    market.purchaseButton = buy->gameObject();
    auto* free = kit::AddLocalizedLabel("Free", buy->transform(), B::kFreeLabel, game::Game::rowIds::General_Free,
                                        B::kPurchaseTextSize);
    free->alignment = engine::TextAlignmentOptions::Center;
    market.freeTXT = free->gameObject();
    // The text is taken from market.price as it stands now; a price changed afterwards needs the
    // label updated through priceTXT.
    auto* price =
        kit::AddLabel("Price", buy->transform(), B::kPurchaseLabel, std::to_string(market.price), B::kPurchaseTextSize);
    price->alignment = engine::TextAlignmentOptions::Center;
    market.priceTXT = price->gameObject();
    GameObject* coin = kit::Panel("Currency", buy->transform(), B::kPurchaseCoin);
    kit::AddImage(coin, gems ? kit::Painted("Gem", 96, 96, [] { return art::PaintGem(96); })
                             : kit::Painted("Coin", 96, 96, [] { return art::PaintCoin(96); }));
    market.coinForPrice = coin;

    GameObject* reveal = kit::Panel("Reveal", p.page->transform(), B::kReveal);
    kit::AddImage(kit::Panel("Glow", reveal->transform(), {{0.5f, 0.5f}, {}, B::kReveal.size * 1.2f}),
                  kit::Painted("RevealStar", 128, 128, [] { return art::PaintStar(128); }), Color{1.f, 1.f, 1.f, 0.6f});
    GameObject* item = kit::Panel("Item", reveal->transform(), {{0.5f, 0.5f}, {}, B::kReveal.size * 0.8f});
    // Left without a sprite, for the market to fill in with the item being revealed.
    market.revealImage = kit::AddImage(item, nullptr);
    market.revealRoot = reveal;
    reveal->SetActive(false);

    // Fills the whole page and comes after the reveal. While active it takes the touches meant for
    // what lies beneath, so it must start hidden or the page could not be used.
    GameObject* blocker = kit::Fill("RaycastBlocker", p.page->transform());
    kit::AddImage(blocker, nullptr, B::kBlockerColor, true);
    blocker->SetActive(false);
    market.raycastBlocker = blocker;
    (void)pal;
}

// Unlike the other two markets, this one has a separate object with its own slots for each page,
// and turning a page swaps those objects.
void BuildEggMarket(MainParts& parts) {
    MarketPage p = StartPage("EggMarket", parts);
    auto* market = p.page->AddComponent<game::EggsGroupMarket>();
    auto lockedEgg = kit::Painted("LockedEgg", 128, 128, [] { return art::PaintEggGroup(0, 128); });
    // Counts the slots of the earlier pages so that slot names run on across pages. If the first
    // page had 9 slots, the second would begin at "Slot9", while GridBox still gets i = 0 and
    // starts at the top left.
    int first = 0;
    for (std::size_t k = 0; k < std::size(B::kEggPageSlots); ++k) {
        GameObject* page = kit::Fill("Page" + std::to_string(k), p.grid->transform());
        // Only the first page starts visible, which matches mainPage and the marker's first
        // position below.
        page->SetActive(k == 0);
        game::EggsGroupMarket::EggsGroupPage eggPage{page, {}};
        for (int i = 0; i < B::kEggPageSlots[k]; ++i) {
            auto* slot = AddSlot<game::EggsGroupMarketSlot>("Slot" + std::to_string(first + i), page->transform(),
                                                            GridBox(i), *market);
            slot->LockedEgg = lockedEgg;
            eggPage.slots.emplace_back(slot);
        }
        first += B::kEggPageSlots[k];
        market->pages.push_back(std::move(eggPage));
    }
    // Needs at least one entry in kEggPageSlots, as do the page nodes below: front() on an empty
    // vector is undefined.
    market->mainPage = market->pages.front().page;
    // The page dots, and a marker that moves onto the current one.
    const int count = static_cast<int>(market->pages.size());
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f) * B::kDotStep;
        GameObject* node = kit::Panel("Node" + std::to_string(i), p.page->transform(),
                                      {{0.5f, 0.5f}, {x, B::kDotsY}, {B::kDotSize, B::kDotSize}});
        kit::AddImage(node, DotSprite(false));
        market->PageNodes.emplace_back(node->transform());
    }
    // The marker is a child of the first node with no offset, so putting it under another node is
    // enough to move it there.
    GameObject* mark = kit::Panel("CurrentNode", market->PageNodes.front()->transform(),
                                  {{0.5f, 0.5f}, {}, {B::kDotSize, B::kDotSize}});
    kit::AddImage(mark, DotSprite(true));
    market->currentNodeMark = mark->transform();
    // Copied now, so parts.gacha has to be filled in before the markets are built.
    market->gashaponMngr = parts.gacha;
    AddPaging(p, engine::Handle<game::Market>(market));
    FinishPage(p, *market, true);
    parts.canvas->book.eggMarket = p.page;
}

// Shared by the food and hat markets. One set of kGridSlots slots serves every page, so the total
// only decides how many dots there are; the market changes what the slots show.
template <typename Market, typename Slot>
Market* PlacingPage(const std::string& name, MainParts& parts, int total) {
    MarketPage p = StartPage(name, parts);
    auto* market = p.page->AddComponent<Market>();
    for (int i = 0; i < B::kGridSlots; ++i)
        market->slots.emplace_back(AddSlot<Slot>("Slot" + std::to_string(i), p.grid->transform(), GridBox(i), *market));
    // Division rounded up, so a partly filled last page gets a dot: with 9 slots, 20 items give 28
    // / 9 = 3 pages and 18 items give 26 / 9 = 2.
    AddDots(*market, p.page->transform(), (total + B::kGridSlots - 1) / B::kGridSlots);
    AddPaging(p, engine::Handle<game::Market>(market));
    // The currency is read from the component just created, so the picture on the button follows
    // the market type.
    FinishPage(p, *market, market->currency == game::eCurrencyType::gem);
    return market;
}

// The picture that follows the finger: last on the page, so it is drawn over everything.
void AddDragObject(game::PlacingMarket& market) {
    GameObject* drag = kit::Panel("DragObject", market.transform(), {{0.5f, 0.5f}, {}, B::kDragSize});
    market.dragObject = kit::AddImage(drag, nullptr);
    drag->SetActive(false);
}

// Centres n slots in a row, so a single slot lands at x = 0, which is how the hat page uses it.
Box MenuSlotBox(int i, int n) {
    const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.f) * B::kMenuSlotStep;
    return {{0.5f, 0.5f}, {x, B::kMenuSlotsY}, {B::kMenuSlotSize, B::kMenuSlotSize}};
}

void BuildFoodMarket(MainParts& parts) {
    auto* market =
        PlacingPage<game::FoodMarket, game::FoodMarketSlot>("FoodMarket", parts, game::FoodDataManager::TotalFoods);
    auto* manager = market->gameObject()->AddComponent<game::AutomaticFoodMenuManager>();
    const auto face = PanelSprite("MenuSlot", art::Palette::Aquarium().cream, art::Palette::Aquarium().accent);
    const int n = layout::kFoodSlots;
    for (int i = 0; i < n; ++i) {
        GameObject* go = kit::Panel("MenuSlot" + std::to_string(i), market->transform(), MenuSlotBox(i, n));
        kit::AddImage(go, face, Color::white(), true);
        auto* slot = go->AddComponent<game::FoodMenuSlot>();
        // The id equals the slot's index in both lists filled below, so the order of the loop
        // matters.
        slot->id = i;
        slot->FoodRenderer = kit::AddImage(
            kit::Panel("Food", go->transform(), {{0.5f, 0.5f}, {}, Vector2{B::kMenuSlotSize, B::kMenuSlotSize} * 0.8f}),
            nullptr);
        market->MenuSlots.emplace_back(slot);
        manager->allMySlots.emplace_back(slot);
    }
    // Keep this after the menu slots: a slot added later would be drawn over the dragged picture.
    AddDragObject(*market);
    parts.canvas->book.foodMarket = market->gameObject();
}

void BuildHatMarket(MainParts& parts) {
    auto* market =
        PlacingPage<game::HatMarket, game::HatsMarketSlot>("HatMarket", parts, game::HatsDataManager::TotalHats);
    const auto face = PanelSprite("MenuSlot", art::Palette::Aquarium().cream, art::Palette::Aquarium().accent);
    GameObject* go = kit::Panel("HatSlot", market->transform(), MenuSlotBox(0, 1));
    kit::AddImage(go, face, Color::white(), true);
    auto* slot = go->AddComponent<game::HatsEquipedSlot>();
    slot->id = 0;
    slot->HatRenderer = kit::AddImage(
        kit::Panel("Hat", go->transform(), {{0.5f, 0.5f}, {}, Vector2{B::kMenuSlotSize, B::kMenuSlotSize} * 0.8f}),
        nullptr);
    auto* cross = kit::AddButton(
        "Unequip", go->transform(), B::kUnequipCross,
        kit::Painted("UnequipFace", 64, 64, [] { return art::PaintRoundButton(64, art::ColorF::Hex(0xE9857A)); }),
        kit::Painted("UnequipCross", 64, 64, [] { return art::PaintCross(64); }), 0.6f);
    engine::Handle<game::HatMarket> ref(market);
    cross->onClick.AddListener([ref] {
        if (auto* m = ref.Get()) m->UnequipHat();
    });
    slot->crossToUnequip = cross->gameObject();
    // The pet's age bodies dress themselves when shown: off and on again puts the new hat on.
    engine::Handle<game::ExperienceBehaviour> growth = parts.growth;
    slot->redressPet = [growth] {
        auto* g = growth.Get();
        if (!g) return;
        for (const auto& body : g->stage.bodies) {
            GameObject* b = body.Get();
            // Hidden bodies are skipped, since switching them on would show a second age of the
            // pet.
            if (!b || !b->activeSelf()) continue;
            b->SetActive(false);
            b->SetActive(true);
        }
    };
    market->MenuSlots.emplace_back(slot);
    AddDragObject(*market);
    parts.canvas->book.hatMarket = market->gameObject();
}

} // namespace

// Both arrows share one picture, turned a quarter circle in opposite directions. The callbacks are
// taken by value and moved into the buttons, so the caller's copies may go away.
void AddPageArrows(Transform* parent, const kit::Box& previousBox, const kit::Box& nextBox,
                   std::function<void()> previous, std::function<void()> next) {
    const auto arrow =
        kit::Painted("PageArrow", 96, 96, [] { return art::PaintArrow(96, art::Palette::Aquarium().accent); });
    auto* back = kit::AddButton("Previous", parent, previousBox, arrow, nullptr);
    back->transform()->SetLocalEulerAngles({0.f, 0.f, -90.f});
    back->onClick.AddListener(std::move(previous));
    auto* on = kit::AddButton("Next", parent, nextBox, arrow, nullptr);
    on->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});
    on->onClick.AddListener(std::move(next));
}

// The three markets of the book, each a page under the book's pages.
void BuildMarkets(MainParts& parts) {
    // The builders read bookPages, gacha, growth and canvas from parts straight away, so these
    // must be set before this call.
    BuildEggMarket(parts);
    BuildFoodMarket(parts);
    BuildHatMarket(parts);
}

} // namespace content::mainscene
