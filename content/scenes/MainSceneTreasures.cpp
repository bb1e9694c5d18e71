/*
 * Builds the treasure screens of the main scene: the cove where treasures stand, their log page in
 * the book, and the cards shown when one is gained. BuildTreasures first registers the pictures,
 * since the cove asks for them while placing its items, then makes the share object and the cove,
 * which later steps take as arguments. The log page leads to the cove, and the chest card holds
 * both the cove and the share object. The screens start hidden and are handed to the CanvasManager
 * in parts, which must already be there. Click lambdas reach their targets through handles, so a
 * destroyed target is skipped.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Evolution/HidCanvas.h"
#include "game/Items/BFDNewItem.h"
#include "game/Items/BFD_Chest.h"
#include "game/Items/ItemController.h"
#include "game/Items/ItemLog.h"
#include "game/Items/ItemPage.h"
#include "game/Items/ItemSlot.h"
#include "game/Items/LoadItemDescription.h"
#include "game/Items/WorldItemsManager.h"
#include "game/Share/AxolScreenShare.h"
#include "game/Share/BFDTakeScreenshotAndShare.h"
#include "game/Share/ScreenTaker.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/Palette.h"
#include "content/art/Treasures.h"
#include "content/scenes/MainSceneChestsKit.h"
#include "content/scenes/MainSceneChestsLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <string>

namespace content::mainscene {
namespace {

using engine::Color;
using kit::Box;
namespace L = layout::chests;

constexpr int kItemPicture = 128;

using chestskit::Bind;
using chestskit::CreamPanel;

engine::Button* TextButton(const std::string& name, Transform* parent, const Box& box, game::Game::rowIds row) {
    auto* button = kit::AddButton(name, parent, box, chestskit::AccentFace("TreasureButton"));
    kit::AddLocalizedLabel("Label", button->transform(), {{0.5f, 0.5f}, {0.f, 0.f}, box.size}, row, 28.f);
    return button;
}

// The palette has its own colour type; the 8-bit RGBA form is the bridge to the engine's.
engine::Color Ink() { return Color::FromRgba8(art::Palette::Aquarium().text.ToRgba8()); }

// The pictures of the 60 treasures, found by the catalogue under their packaged paths.
void RegisterTreasurePictures() {
    for (int id = 0; id < art::kTreasureCount; ++id) {
        const std::string path = game::ItemController::SpritePath(id, game::ItemController::CurrentRoom);
        // A path that already has a sprite is left alone, so running this twice in one room
        // registers nothing twice. The path is made from the current room as it is at this moment.
        if (engine::Resources::IsRegistered(path)) continue;
        engine::Resources::Register<engine::Sprite>(
            path, kit::Painted("Item_" + std::to_string(id), kItemPicture, kItemPicture,
                               [id] { return art::PaintTreasure(id, kItemPicture); }));
    }
}

// The screen taker and the reveal popups' share.
game::AxolScreenShare* BuildShare() {
    GameObject* go = GameObject::Create("ScreenShare");
    go->AddComponent<game::ScreenTaker>();
    auto* share = go->AddComponent<game::AxolScreenShare>();
    // The HidCanvas is optional: the share object is returned either way, and BuildReveals gives
    // it to the chest card.
    if (auto* hid = engine::FindObjectOfType<game::HidCanvas>(true)) hid->screenShare = share;
    return share;
}

// The cove: a rock wall with shelves in front of the tank, one place per treasure; its back
// button, its share button and the description of a tapped treasure on a canvas of their own.
game::WorldItemsManager* BuildCove(MainParts& parts) {
    const float wallW = kit::kReferenceResolution.x, wallH = kit::kReferenceResolution.y;
    GameObject* cove = GameObject::Create("TreasureCove");
    auto* manager = cove->AddComponent<game::WorldItemsManager>();
    // Sorting orders stack the cove from the back: wall -9, shelves -8, treasures -7.
    kit::AddSprite(
        "Wall",
        kit::Painted("CoveWall", static_cast<int>(wallW), static_cast<int>(wallH),
                     [w = static_cast<int>(wallW), h = static_cast<int>(wallH)] { return art::PaintCoveWall(w, h); }),
        {0.f, 0.f, 4.f}, -9, cove->transform());
    // Rounds up, so a last row that is not full still gets its shelf: 60 treasures in 7 columns
    // would give (60 + 6) / 7 = 9 rows, where plain division gives 8 and leaves four treasures
    // without one.
    const int rows = (art::kTreasureCount + L::kCoveColumns - 1) / L::kCoveColumns;
    auto shelf = kit::Painted("CoveShelf", 520, 24, [] { return art::PaintShelf(520, 24); });
    for (int r = 0; r < rows; ++r) {
        // The first treasure of the row gives the height for the whole shelf, which sits 0.32
        // below it and stays centred at x = 0.
        const engine::Vector3 spot = L::CoveSpot(r * L::kCoveColumns);
        kit::AddSprite("Shelf" + std::to_string(r), shelf, {0.f, spot.y - 0.32f, 3.f}, -8, cove->transform());
    }

    GameObject* canvas = kit::RootCanvas("CoveCanvas", L::kCoveCanvasOrder);
    GameObject* coveUI = kit::Fill("CoveUI", canvas->transform());
    auto* back = kit::AddButton(
        "Back", coveUI->transform(), L::kCoveBack,
        kit::Painted("CoveBackFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0x7FC8A9)); }),
        kit::Painted("CoveBackArrow", 96, 96, [] { return art::PaintArrow(96, art::Palette::Aquarium().white); }));
    if (auto* icon = back->transform()->Find("Icon")) icon->SetLocalEulerAngles({0.f, 0.f, -90.f}); // points left
    auto* shareButton = kit::AddButton(
        "Share", coveUI->transform(), L::kCoveShare,
        kit::Painted("CoveShareFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0xF2C14E)); }),
        kit::Painted("CoveShareStar", 96, 96, [] { return art::PaintStar(96); }));
    coveUI->SetActive(false);
    // The logo is a child of the canvas, not of coveUI. Sharing lists coveUI in goToHide, and
    // hiding that must not take the logo along.
    GameObject* logo = kit::Panel("Logo", canvas->transform(), {{0.5f, 0.f}, {0.f, 20.f}, {240.f, 96.f}});
    kit::AddImage(logo, kit::Painted("CoveLogo", 240, 96, [] { return art::PaintLogoBadge(240, 96); }));
    logo->SetActive(false);
    auto* coveShare = canvas->AddComponent<game::BFDTakeScreenshotAndShare>();
    coveShare->goToHide = {coveUI};
    coveShare->logo = logo;
    coveShare->screeenShotArea = kit::Rt(canvas);
    Bind(shareButton, coveShare, &game::BFDTakeScreenshotAndShare::TakeScreenshot);

    // A tap on a placed treasure tells what it is; a tap on the box closes it.
    auto* descriptionBox =
        kit::AddButton("ItemDescription", canvas->transform(), L::kCoveDescription, CreamPanel("CoveDescription"));
    auto* describe = canvas->AddComponent<game::LoadItemDescription>();
    describe->descriptionBox = descriptionBox->gameObject();
    // The text is centred in a size cut by 40 and 30, which leaves 20 free at the left and right
    // and 15 above and below.
    describe->description =
        kit::AddLabel("Text", descriptionBox->transform(),
                      {{0.5f, 0.5f}, {0.f, 0.f}, L::kCoveDescription.size - engine::Vector2{40.f, 30.f}}, "",
                      L::kCoveDescriptionSize, Ink());
    describe->description->fontMaterialIndex = 0;
    engine::Handle<GameObject> boxRef(descriptionBox->gameObject());
    descriptionBox->onClick.AddListener([boxRef] {
        if (auto* b = boxRef.Get()) b->SetActive(false);
    });
    descriptionBox->gameObject()->SetActive(false);

    engine::Handle<game::LoadItemDescription> describeRef(describe);
    for (int id = 0; id < art::kTreasureCount; ++id) {
        // Treasure id stands at CoveSpot(id), sits at index id of manager->items and passes id to
        // OnTap; these have to stay in step, so the loop must not skip an id.
        GameObject* item = kit::AddSprite("Item" + std::to_string(id), game::ItemController::GetSprite(id, 0),
                                          L::CoveSpot(id), -7, cove->transform());
        item->transform()->SetLocalScale({L::kCoveItemScale, L::kCoveItemScale, 1.f});
        // The collider grows with the item's scale, so the radius is divided by it first: for a
        // wanted 0.4 at a scale of 0.5 it is set to 0.8, and 0.8 * 0.5 gives 0.4 again.
        item->AddComponent<engine::CircleCollider2D>(L::kCoveTapRadius / L::kCoveItemScale);
        item->AddComponent<engine::Button>()->onClick.AddListener([describeRef, id] {
            if (auto* d = describeRef.Get()) d->OnTap(id);
        });
        item->SetActive(false);
        manager->items.emplace_back(item);
    }
    GameObject* petSpot = GameObject::Create("CovePetSpot", cove->transform());
    petSpot->transform()->SetPosition(L::kCovePetSpot);
    manager->treasureCovePos = petSpot->transform();
    manager->goBackUI = coveUI;
    // The backdrop and the four bubbles are found by name, so they must exist under exactly these
    // names before the cove is built.
    manager->tanksAbeEdit = GameObject::Find("Backdrop");
    for (const char* name : {"Bubble 1", "Bubble 2", "Bubble 3", "Bubble 4"})
        manager->toHide.emplace_back(GameObject::Find(name));
    manager->animTransition = parts.transition;
    manager->cameraLimitX = 0.f; // the cove fits the view
    Bind(back, manager, &game::WorldItemsManager::OnExit);
    // A second listener beside OnExit: the description box is outside both the cove and coveUI, so
    // hiding those would leave an open description on the screen.
    back->onClick.AddListener([boxRef] {
        if (auto* b = boxRef.Get()) b->SetActive(false);
    });
    cove->SetActive(false);

    auto* switchboard = parts.canvas.Get();
    switchboard->reveals.treasureCove = cove;
    switchboard->reveals.treasureUICloseButton = back;
    switchboard->reveals.itemDescription = descriptionBox->gameObject();
    return manager;
}

// The log book page: the cells of one page, the arrows and dots, the tapped treasure, and the
// way to the cove.
void BuildLogBook(MainParts& parts, game::WorldItemsManager* cove) {
    GameObject* page = kit::Fill("ItemsLog", parts.bookPages);
    kit::AddImage(kit::Panel("Card", page->transform(), L::kLogCard), CreamPanel("LogCard"));
    auto* log = page->AddComponent<game::ItemLog>();
    GameObject* cells = kit::Fill("Page", page->transform());
    auto* itemPage = cells->AddComponent<game::ItemPage>();
    log->mainPage = itemPage;
    const auto face =
        kit::Painted("LogCell", 128, 128, [] { return art::PaintRoundButton(128, art::Palette::Aquarium().cream); });
    // Only one page of cells is built. ItemLog gets it as mainPage and the arrows call ItemLog, so
    // no cell is tied to a fixed treasure here; _slots keeps the cells in the order of LogCell.
    for (int i = 0; i < L::kLogColumns * L::kLogRows; ++i) {
        auto* button = kit::AddButton("Cell" + std::to_string(i), cells->transform(), L::LogCell(i), face);
        auto* slot = button->gameObject()->AddComponent<game::ItemSlot>();
        slot->button = button;
        // The picture takes 0.8 of kLogCell, so the round face shows around it, and it starts
        // without a sprite.
        slot->display = kit::AddImage(kit::Panel("Item", button->transform(),
                                                 {{0.5f, 0.5f}, {0.f, 0.f}, {L::kLogCell * 0.8f, L::kLogCell * 0.8f}}),
                                      nullptr);
        Bind(button, slot, &game::ItemSlot::OnTap);
        itemPage->_slots.emplace_back(slot);
    }
    // One picture serves both arrows: it points down, so -90 degrees turns it left and 90 turns it
    // right.
    const auto arrow =
        kit::Painted("LogArrow", 96, 96, [] { return art::PaintArrow(96, art::Palette::Aquarium().accent); });
    auto* previous = kit::AddButton("Previous", page->transform(), L::kLogPrevious, arrow);
    previous->transform()->SetLocalEulerAngles({0.f, 0.f, -90.f}); // the painted arrow points down
    Bind(previous, log, &game::ItemLog::MovePagesBackward);
    auto* nextPage = kit::AddButton("Next", page->transform(), L::kLogNext, arrow);
    nextPage->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});
    Bind(nextPage, log, &game::ItemLog::MovePagesForward);
    log->SelectedSprite =
        kit::Painted("DotOn", 32, 32, [] { return art::PaintRoundButton(32, art::Palette::Aquarium().accent); });
    log->UnselectedSprite =
        kit::Painted("DotOff", 32, 32, [] { return art::PaintRoundButton(32, art::Palette::Aquarium().cream); });
    // The dots all start as unselected; ItemLog holds both sprites, so it can mark one by swapping
    // its picture.
    for (int i = 0; i < L::kLogDots; ++i)
        log->dots.emplace_back(kit::AddImage(kit::Panel("Dot" + std::to_string(i), page->transform(), L::LogDot(i)),
                                             log->UnselectedSprite));
    GameObject* selected = kit::Panel("Selected", page->transform(), L::kLogSelected);
    log->selectedRenderer = kit::AddImage(selected, nullptr);
    selected->SetActive(false);
    log->selectedDescription =
        kit::AddLabel("Description", page->transform(), L::kLogDescription, "", L::kLogDescriptionSize, Ink());
    log->selectedDescription->fontMaterialIndex = 0;

    auto* toCove = kit::AddButton(
        "CoveButton", page->transform(), L::kLogCoveButton,
        kit::Painted("CoveButtonFace", 128, 128, [] { return art::PaintRoundButton(128, art::ColorF::Hex(0x7FC8A9)); }),
        kit::Painted("CoveButtonChest", L::kChestPicture, L::kChestPicture,
                     [] { return art::PaintChest(L::kChestPicture); }));
    engine::Handle<game::WorldItemsManager> coveRef(cove);
    engine::Handle<game::CanvasManager> switchboard = parts.canvas;
    // The book closes first, then the cove is switched on before InitializeFromMenu, because
    // BuildCove left it inactive. Each handle is tested by itself, so the cove still opens if the
    // switchboard is gone.
    toCove->onClick.AddListener([coveRef, switchboard] {
        if (auto* cm = switchboard.Get()) cm->OpenBook(false);
        if (auto* c = coveRef.Get()) {
            c->gameObject()->SetActive(true);
            c->InitializeFromMenu();
        }
    });
    page->SetActive(false);
    parts.canvas->book.itemsLog = page;
}

// The chest's reveal: the card with the treasure, its text and coins, the share and the way on;
// and the second reveal card, shown over the book.
void BuildReveals(MainParts& parts, game::WorldItemsManager* cove, game::AxolScreenShare* share) {
    GameObject* canvas = kit::RootCanvas("ChestRevealCanvas", L::kChestRevealOrder);
    GameObject* root = kit::Fill("ChestReveal", canvas->transform());
    // The last argument makes the dim layer take touches, so the screens under it cannot be
    // tapped.
    kit::AddImage(root, nullptr, Color{0.02f, 0.08f, 0.16f, 0.7f}, true);
    auto* bfd = root->AddComponent<game::BFD_Chest>();
    GameObject* card = kit::Panel("Card", root->transform(), L::kRevealCard);
    kit::AddImage(card, CreamPanel("RevealCard"));
    // One group over the card lets a single alpha curve fade the picture, the texts and the
    // buttons together.
    auto* cardGroup = card->AddComponent<engine::CanvasGroup>();
    kit::AddLocalizedLabel("Title", card->transform(), L::kRevealTitle, game::Game::rowIds::New_Treasure,
                           L::kRevealTitleSize, Color::FromRgba8(art::Palette::Aquarium().accent.ToRgba8()));
    GameObject* glow = kit::Panel("Glow", card->transform(), L::kRevealItem);
    kit::AddImage(glow, kit::Painted("RevealItemGlow", 128, 128, [] { return art::PaintStar(128); }),
                  Color{1.f, 0.9f, 0.6f, 0.45f});
    glow->transform()->SetLocalScale({1.3f, 1.3f, 1.f});
    bfd->itemImage = kit::AddImage(kit::Panel("Item", card->transform(), L::kRevealItem), nullptr);
    bfd->itemDescription =
        kit::AddLabel("Description", card->transform(), L::kRevealText, "", L::kRevealTextSize, Ink());
    bfd->itemDescription->fontMaterialIndex = 0;
    auto* shareButton = TextButton("Share", card->transform(), L::kRevealShare, game::Game::rowIds::General_Share);
    auto* next = TextButton("Continue", card->transform(), L::kRevealNext, game::Game::rowIds::Next);
    bfd->shareButton = shareButton->gameObject();
    // The card alone is given as the area of the screenshot, not the dimmed screen around it.
    bfd->screenshotRect = kit::Rt(card);
    bfd->screenShare = share;
    bfd->itemsWorldManagerRef = cove;
    Bind(shareButton, bfd, &game::BFD_Chest::ShareScreen);
    Bind(next, bfd, &game::BFD_Chest::ExitBFD);

    // The card fades in; at the end the coins are paid and the buttons come up.
    auto ctrl = std::make_shared<engine::AnimatorController>("ChestReveal");
    // Times are fractions of kRevealSeconds: if that were 2 s, the card would be fully visible at
    // 0.6 s and GiveReward would fire at 2 s. The event names must match those given to
    // AddEventHandler below.
    ctrl->AddState("Show", L::kRevealSeconds, false)
        .AddEvent(0.f, "HideButtons")
        .AddEvent(1.f, "GiveReward")
        .AnimateAlpha("Card", "CanvasGroup", engine::AnimationCurve({{0.f, 0.f}, {0.3f, 1.f}, {1.f, 1.f}}));
    // An empty looping state to rest in. Show does not loop, so its events run once per showing
    // and the coins are not paid again while the card stays open.
    ctrl->AddState("Shown", 1.f, true);
    ctrl->AddTransition("Show", "Shown").ExitTime(1.f).Duration(0.f);
    auto* anim = root->AddComponent<engine::Animator>();
    anim->runtimeAnimatorController = ctrl;
    engine::Handle<game::BFD_Chest> bfdRef(bfd);
    engine::Handle<GameObject> shareRef(shareButton->gameObject()), nextRef(next->gameObject());
    engine::Handle<engine::CanvasGroup> groupRef(cardGroup);
    // Alpha 0 is also the first key of the fade, so the card starts invisible instead of flashing
    // at full strength. Continue is taken away here and comes back in the GiveReward handler.
    anim->AddEventHandler(
        "HideButtons",
        [nextRef, groupRef] {
            if (auto* n = nextRef.Get()) n->SetActive(false);
            if (auto* g = groupRef.Get()) g->alpha = 0.f;
        },
        bfd);
    // The payment comes before Continue is switched back on, so a tap on that button cannot leave
    // the card before its coins are given.
    anim->AddEventHandler(
        "GiveReward",
        [bfdRef, shareRef, nextRef] {
            if (auto* b = bfdRef.Get()) b->GiveReward();
            if (auto* s = shareRef.Get()) s->SetActive(true);
            if (auto* n = nextRef.Get()) n->SetActive(true);
        },
        bfd);
    root->SetActive(false);

    GameObject* newItem = kit::Fill("NewItem", canvas->transform());
    kit::AddImage(newItem, nullptr, Color{0.02f, 0.08f, 0.16f, 0.6f}, true);
    auto* newCard = kit::Panel("Card", newItem->transform(), L::kRevealCard);
    kit::AddImage(newCard, CreamPanel("NewItemCard"));
    kit::AddLocalizedLabel("Title", newCard->transform(), L::kRevealTitle, game::Game::rowIds::New_Treasure,
                           L::kRevealTitleSize, Color::FromRgba8(art::Palette::Aquarium().accent.ToRgba8()));
    auto* bfdNew = newItem->AddComponent<game::BFDNewItem>();
    bfdNew->itemDisplay = kit::AddImage(kit::Panel("Item", newCard->transform(), L::kRevealItem), nullptr);
    engine::Handle<GameObject> newRef(newItem);
    // This card has no animation and pays nothing: Continue only hides it.
    TextButton("Continue", newCard->transform(), L::kRevealNext, game::Game::rowIds::Next)
        ->onClick.AddListener([newRef] {
            if (auto* n = newRef.Get()) n->SetActive(false);
        });
    newItem->SetActive(false);

    auto* switchboard = parts.canvas.Get();
    switchboard->reveals.BfdChest = root;
    switchboard->reveals.BfdNewItem = newItem;
    // animFinished alone is not enough, as it may still be set from an earlier showing while the
    // card is hidden; the reveal counts only while its object is active in the hierarchy. A
    // destroyed card gives false.
    switchboard->hooks.chestRevealFinished = [bfdRef] {
        auto* b = bfdRef.Get();
        return b && b->animFinished && b->gameObject()->activeInHierarchy();
    };
    // Runs the same ExitBFD as the Continue button, so both ways out end alike.
    switchboard->hooks.exitChestReveal = [bfdRef] {
        if (auto* b = bfdRef.Get()) b->ExitBFD();
    };
}

} // namespace

void BuildTreasures(MainParts& parts) {
    RegisterTreasurePictures();
    game::AxolScreenShare* share = BuildShare();
    game::WorldItemsManager* cove = BuildCove(parts);
    BuildLogBook(parts, cove);
    BuildReveals(parts, cove, share);
}

} // namespace content::mainscene
