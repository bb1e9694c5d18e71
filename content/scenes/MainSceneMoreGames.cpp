/*
 * Builds the book page that lists other games, its button in the book's index, and a promotion on
 * a canvas of its own. BuildMoreGames makes the page first, because the index button needs the
 * finished page and the HideShowGO on it. The builders only lay out objects and connect them to
 * the QuenCross components, which receive the images, labels and links to fill. Click handlers
 * keep engine handles and test them on each click, so a destroyed target turns the click into
 * nothing. The page is built on every call, the promotion only while interstitialBuilt is false.
 */
#include "engine/core/ProcessReset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Cross/QuenCrossActions.h"
#include "game/Cross/QuenCrossGameObject.h"
#include "game/Cross/QuenCrossGameTMName.h"
#include "game/Cross/QuenCrossInterstatial.h"
#include "game/Cross/QuenCrossList.h"
#include "game/Cross/QuenCrossPromo.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/UI/BookIndex.h"
#include "game/UI/GoToWeb.h"
#include "game/UI/HideShowGO.h"

#include "content/art/CareIcons.h"
#include "content/art/MarketArt.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneBookLayout.h"
#include "content/scenes/MainSceneMoreGamesLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

namespace content::mainscene {
namespace {

using engine::Color;
using kit::Box;
namespace L = layout::moregames;
namespace B = layout::book;

// This game's name in the studio's catalogue.
constexpr const char* kCatalogueName = "Mirelot";

// The start-up promotion belongs to the program's start, not to every return of the main scene.
bool interstitialBuilt = false;
// A process reset counts as a new start: the flag goes back to false and the next BuildMoreGames
// builds the promotion again.
engine::ProcessResetRegistration reset{"MainSceneMoreGames", [] { interstitialBuilt = false; }};

Color Ink() { return Color::FromRgba8(art::Palette::Aquarium().text.ToRgba8()); }

// Puts a plain white panel in the image as its first picture. The aspect is preserved so that a
// picture of other proportions is fitted into the box and not stretched.
engine::Image* Picture(GameObject* go, const std::string& placeholder) {
    const auto& pal = art::Palette::Aquarium();
    auto face = PanelSprite(placeholder, pal.white, pal.panelBorder);
    auto* image = kit::AddImage(go, face);
    image->preserveAspect = true;
    return image;
}

// Builds one row and returns the component that ties its icon, name and install button together.
// Rows go down from kFirstRowY: row 0 is centred at 90, row 1 at 90 - 112 = -22, row 4 at 90 - 448
// = -358. With rows 100 high, the step of 112 leaves a gap of 12.
game::QuenCrossGameObject* BuildRow(Transform* parent, int i) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* row =
        kit::Panel("Game" + std::to_string(i), parent,
                   {{0.5f, 0.5f}, {0.f, L::kFirstRowY - static_cast<float>(i) * L::kRowStep}, L::kRowSize});
    kit::AddImage(row, PanelSprite("MoreGamesRow", pal.white, pal.panelBorder));
    auto* item = row->AddComponent<game::QuenCrossGameObject>();

    GameObject* icon = kit::Panel("Icon", row->transform(), L::kRowIcon);
    Picture(icon, "MoreGamesIcon");
    // The icon component sits on the same object as the image made by Picture, and the item keeps
    // a reference to it.
    item->storeIcon = icon->AddComponent<game::QuenCrossGameIcon>();

    auto* name = kit::AddLabel("Name", row->transform(), L::kRowName, "", L::kRowTextSize, Ink());
    // The label starts empty. A long name is shrunk to fit its 200 x 80 box, and a short one never
    // grows past the row's text size.
    name->alignment = engine::TextAlignmentOptions::Left;
    name->fontMaterialIndex = 0;
    name->enableAutoSizing = true;
    name->fontSizeMax = L::kRowTextSize;
    item->gameName = name->gameObject()->AddComponent<game::QuenCrossGameName>();
    name->gameObject()->AddComponent<game::QuenCrossGameTMName>();

    auto* install = kit::AddButton("Install", row->transform(), L::kRowInstall,
                                   PanelSprite("MoreGamesInstall", pal.accent, pal.white));
    kit::AddLocalizedLabel("Label", install->transform(), {{0.5f, 0.5f}, {}, L::kRowInstall.size},
                           game::Game::rowIds::MoreGames_Get, L::kRowTextSize)
        ->alignment = engine::TextAlignmentOptions::Center;
    // The install component goes on the button's own object, next to the Button it belongs to.
    item->installButton = install->gameObject()->AddComponent<game::QuenCrossInstallButton>();
    // Shown once the catalogue gives it a game.
    row->SetActive(false);
    return item;
}

// The three banners: a picture each, shown once downloaded, opening its game's store page.
GameObject* BuildBanners(Transform* page) {
    GameObject* strip = kit::Fill("Banners", page);
    auto* promo = strip->AddComponent<game::QuenCrossPromo>();
    promo->gameName = kCatalogueName;
    for (std::size_t i = 0; i < game::QuenCrossPromo::kBanners; ++i) {
        // Subtracting 1 puts the middle one of three banners at the centre: x is -156, 0 and 156,
        // and a width of 144 leaves gaps of 12. Another number of banners would need another
        // offset to stay centred.
        const float x = (static_cast<float>(i) - 1.f) * L::kBannerStep;
        auto* button = kit::AddButton("Banner" + std::to_string(i), strip->transform(),
                                      {{0.5f, 0.5f}, {x, L::kBannersY}, L::kBannerSize}, nullptr);
        auto* image = button->GetComponent<engine::Image>();
        image->preserveAspect = true;
        // The button is made without a sprite, so its image stays disabled until there is a
        // picture; otherwise an empty square would be drawn.
        image->SetEnabled(false);
        auto* link = button->gameObject()->AddComponent<game::GoToWeb>();
        engine::Handle<game::QuenCrossPromo> promoRef(promo);
        engine::Handle<game::GoToWeb> linkRef(link);
        const int index = static_cast<int>(i);
        // The promo is told of the click before the page opens. The index is captured by value, so
        // each banner keeps its own number after the loop has moved on.
        button->onClick.AddListener([promoRef, linkRef, index] {
            if (auto* p = promoRef.Get()) p->ClickBannerPromo(index);
            if (auto* l = linkRef.Get()) l->OpenWebPage();
        });
        // The slot must be the same number that the click handler passes to ClickBannerPromo.
        promo->banners[i] = button->gameObject();
    }
    return strip;
}

GameObject* BuildPage(MainParts& parts) {
    GameObject* page = kit::Fill("MoreGames", parts.bookPages);
    GameObject* banners = BuildBanners(page->transform());
    GameObject* list = kit::Fill("List", page->transform());
    auto* crossList = list->AddComponent<game::QuenCrossList>();
    // Rows are stored from top to bottom, so the order of items is the order on the screen. kRows
    // is the number of places the list has.
    for (int i = 0; i < L::kRows; ++i) crossList->items.emplace_back(BuildRow(list->transform(), i));
    auto* notice = kit::AddLocalizedLabel("Offline", page->transform(), L::kEmptyNotice,
                                          game::Game::rowIds::MoreGames_Offline, L::kNoticeTextSize, Ink(), 0);
    notice->alignment = engine::TextAlignmentOptions::Center;
    crossList->emptyNotice = notice->gameObject();
    // The downloader fetches the catalogue when it reads as none; it opens the banners.
    GameObject* downloader = GameObject::Create("CrossActions");
    // The downloader is an object outside the page, so switching the page off below does not
    // switch it off as well.
    auto* actions = downloader->AddComponent<game::QuenCrossActions>();
    actions->downloadOnEnable = true;
    actions->crossPromoBanners = banners;
    page->AddComponent<game::HideShowGO>();
    page->SetActive(false);
    // The switchboard gets the page here, which needs a live parts.canvas.
    parts.canvas->book.moreGames = page;
    return page;
}

// The index's button for the page, after the buttons the book made.
void BuildIndexButton(MainParts& parts, GameObject* page) {
    auto* switchboard = parts.canvas.Get();
    GameObject* index = switchboard->book.index.Get();
    // Without an index, or without a BookIndex on it, the page stays built but gets no button.
    auto* bookIndex = index ? index->GetComponent<game::BookIndex>() : nullptr;
    if (!bookIndex) return;
    const auto& pal = art::Palette::Aquarium();
    auto* button = kit::AddButton("MoreGamesButton", index->transform(), {{0.5f, 0.5f}, {}, B::kIndexButtonSize},
                                  PanelSprite("IndexButton", pal.cream, pal.accent));
    kit::AddLocalizedLabel("Label", button->transform(), {{0.5f, 0.5f}, {}, B::kIndexButtonSize},
                           game::Game::rowIds::MoreGames_Title, B::kIndexTextSize, Ink(), 0)
        ->alignment = engine::TextAlignmentOptions::Center;
    engine::Handle<game::CanvasManager> canvas = parts.canvas;
    engine::Handle<game::HideShowGO> shower(page->GetComponent<game::HideShowGO>());
    engine::Handle<GameObject> pageRef(page);
    // The order matters: all the book's pages are closed first, then this one is opened, since
    // closing afterwards could hide it again. The header and the promotion follow once the page is
    // active. If the switchboard is gone, nothing happens at all.
    button->onClick.AddListener([canvas, shower, pageRef] {
        auto* c = canvas.Get();
        if (!c) return;
        c->CloseAllBookPages();
        if (auto* p = pageRef.Get()) p->SetActive(true);
        c->ChangeHeadetText(game::Game::rowIds::MoreGames_Title);
        if (auto* s = shower.Get()) s->ShowCrossPromo();
    });
    engine::Handle<GameObject> book = parts.book;
    // The entry carries a test beside its button: it holds only while page and book both exist and
    // the page sits somewhere under the book. The two handles are checked before the transforms
    // are touched.
    bookIndex->entries.push_back({button->gameObject(), [pageRef, book] {
                                      return pageRef && book && pageRef->transform()->IsChildOf(book->transform());
                                  }});
}

// The promotion shown over the aquarium at start-up, once the tutorial is done.
void BuildInterstitial() {
    GameObject* canvas = kit::RootCanvas("CrossInterstitialCanvas", L::kSortingOrder);
    // The component sits on the canvas, which stays active, and not on the Interstitial object
    // below, which starts switched off and is handed over as uiGO.
    auto* interstitial = canvas->AddComponent<game::QuenCrossInterstatial>();
    interstitial->gameName = kCatalogueName;
    interstitial->tutorialKey = game::FirstTutorial::tutorialFinishedKey;

    GameObject* ui = kit::Fill("Interstitial", canvas->transform());
    kit::AddImage(ui, nullptr, L::kDim, true);
    auto* picture = kit::AddButton("Picture", ui->transform(), L::kPicture, nullptr);
    auto* image = picture->GetComponent<engine::Image>();
    image->preserveAspect = true;
    auto* link = picture->gameObject()->AddComponent<game::GoToWeb>();
    // The close button is a child of the picture, anchored to its top right corner and 8 units in
    // from both edges, so it moves with the picture.
    auto* close = kit::AddButton(
        "Close", picture->transform(), L::kClose,
        kit::Painted("CrossClose", 96, 96, [] { return art::PaintRoundButton(96, art::ColorF::Hex(0xE9857A)); }),
        kit::Painted("CrossCloseCross", 96, 96, [] { return art::PaintCross(96); }), 0.6f);
    auto* hider = ui->AddComponent<game::HideShowGO>();
    // Escape hides the same object as the close button does.
    hider->goToHideOnEscape = ui;

    engine::Handle<game::QuenCrossInterstatial> promo(interstitial);
    engine::Handle<game::GoToWeb> linkRef(link);
    picture->onClick.AddListener([promo, linkRef] {
        if (auto* p = promo.Get()) p->ClickPromo();
        if (auto* l = linkRef.Get()) l->OpenWebPage();
    });
    engine::Handle<game::HideShowGO> hiderRef(hider);
    engine::Handle<GameObject> uiRef(ui);
    close->onClick.AddListener([hiderRef, uiRef] {
        if (auto* h = hiderRef.Get()) h->Hide(uiRef.Get());
    });
    // The picture button has no sprite of its own; its image is handed over as the background, and
    // its link as webPageBtn, the one the click opens.
    interstitial->background = image;
    interstitial->webPageBtn = link;
    interstitial->uiGO = ui;
    ui->SetActive(false);
}

} // namespace

// The studio's other games: the "more games" page of the book with its index button and the
// catalogue's downloader, and the promotion shown over the aquarium at the program's start.
void BuildMoreGames(MainParts& parts) {
    GameObject* page = BuildPage(parts);
    BuildIndexButton(parts, page);
    // The flag is tested here and set right after, so later calls in the same process rebuild the
    // page and its button but leave the promotion out.
    if (!interstitialBuilt) BuildInterstitial();
    interstitialBuilt = true;
}

} // namespace content::mainscene
