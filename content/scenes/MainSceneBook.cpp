/*
 * Builds the book's frame: the dimmed backdrop, the paper, the header, the close and back buttons
 * and the index of pages. BuildBook publishes parts.book and parts.bookPages for the feature
 * builders, so it has to run before them, and after the switchboard and the book button exist. The
 * index is driven by the kIndex table, where each row says how to open a page and how to tell
 * whether it is there. Taps go through CanvasManager, reached by handle, and closing goes through
 * BookAnimation first.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/AudioManager.h"
#include "game/Release/SerpentPath.h"
#include "game/UI/BookAnimation.h"
#include "game/UI/BookIndex.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/MarketArt.h"
#include "content/art/Palette.h"
#include "content/scenes/MainSceneBookLayout.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/SceneKit.h"

#include <memory>

namespace content::mainscene {
namespace {

using engine::Color;
using engine::Vector2;
namespace B = layout::book;

// The book's two mixes: the music steps back while the book is open. The mixer lives for the
// whole process, as the switchboard's snapshots must outlive the scene.
struct BookMixer {
    // Members initialise in the order they are declared, so the mixer must stay first: the group
    // and both snapshots are made from it.
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("GameMixer");
    std::shared_ptr<engine::AudioMixerGroup> music = mixer->AddGroup("Music");
    engine::AudioMixerSnapshot* open = mixer->AddSnapshot("openBook");
    engine::AudioMixerSnapshot* closed = mixer->AddSnapshot("closeBook");
    BookMixer() {
        // Both snapshots set the same group, so moving to the closed one undoes what the open one
        // did to the music.
        open->SetGroupVolume(music, -8.f);
        closed->SetGroupVolume(music, 0.f);
    }
};

// Created on the first call and kept until the process ends. Building the scene again reuses this
// mixer, so no second set of groups and snapshots appears.
BookMixer& Mixer() {
    static BookMixer m;
    return m;
}

// True only when the object still exists and it and its parents are all active, so a page left
// switched on inside a closed book does not count.
bool Active(const engine::Handle<GameObject>& go) { return go && go->activeInHierarchy(); }

// The close and back buttons: closing plays the book's closing animation first.
void CloseAnimated(engine::Handle<game::BookAnimation> anim, engine::Handle<game::CanvasManager> canvas) {
    // The book is closed through the switchboard in this callback, handed to the animation so that
    // the closing can play first. With no animation left it runs at once, so the button still
    // closes the book.
    auto close = [canvas] {
        if (auto* c = canvas.Get()) c->OpenBook(false);
    };
    if (auto* a = anim.Get())
        a->Close(close);
    else
        close();
}

// One row of the index. The two functions are plain pointers, so the lambdas in the table cannot
// capture anything and receive the switchboard and the book as arguments.
struct IndexEntry {
    const char* name;
    game::Game::rowIds row;
    // Opens the page; the switchboard is there.
    void (*open)(game::CanvasManager&);
    // Whether the page exists in the book.
    bool (*available)(const game::CanvasManager&, const GameObject& book);
};

// A page another area builds belongs in the index once it is under the book.
bool InBook(const engine::Handle<GameObject>& page, const GameObject& book) {
    // A page that was never set, or that sits on a canvas outside the book, gives false.
    return page && page->transform()->IsChildOf(book.transform());
}

// For pages that have no opening method of their own in the table. The closing must come first, or
// it would hide the page just shown. The header changes even when the page is missing.
void ShowPage(game::CanvasManager& c, const engine::Handle<GameObject>& page, game::Game::rowIds row) {
    c.CloseAllBookPages();
    if (page) page->SetActive(true);
    c.ChangeHeadetText(row);
}

// Buttons are created and handed to BookIndex in this order, so moving a row moves its entry. A
// new page needs a row here and a switchboard reference that its builder sets.
const IndexEntry kIndex[] = {
    {"EggMarketButton", game::Game::rowIds::Market_2, [](game::CanvasManager& c) { c.OpenEggMarket(); },
     [](const game::CanvasManager& c, const GameObject& b) { return InBook(c.book.eggMarket, b); }},
    {"FoodMarketButton", game::Game::rowIds::Market_1, [](game::CanvasManager& c) { c.OpenFoodMarket(); },
     [](const game::CanvasManager& c, const GameObject& b) { return InBook(c.book.foodMarket, b); }},
    {"HatMarketButton", game::Game::rowIds::Market_3, [](game::CanvasManager& c) { c.OpenBoutique(); },
     [](const game::CanvasManager& c, const GameObject& b) { return InBook(c.book.hatMarket, b); }},
    {"AxologButton", game::Game::rowIds::Index_0, [](game::CanvasManager& c) { c.OpenAxolog(); },
     [](const game::CanvasManager& c, const GameObject& b) { return InBook(c.book.axolog, b); }},
    {"HabitatButton", game::Game::rowIds::Index_2,
     [](game::CanvasManager& c) { ShowPage(c, c.book.habitats, game::Game::rowIds::Index_2); },
     [](const game::CanvasManager& c, const GameObject& b) { return InBook(c.book.habitats, b); }},
    {"ShopButton", game::Game::rowIds::Index_3, [](game::CanvasManager& c) { c.OpenShop(); },
     [](const game::CanvasManager& c, const GameObject& b) { return InBook(c.book.Shop, b); }},
    {"LogBookButton", game::Game::rowIds::Index_7,
     [](game::CanvasManager& c) { ShowPage(c, c.book.itemsLog, game::Game::rowIds::Index_7); },
     [](const game::CanvasManager& c, const GameObject& b) { return InBook(c.book.itemsLog, b); }},
    {"SerpentPathButton", game::Game::rowIds::Index_6,
     [](game::CanvasManager& c) {
         // snakePath refers to a component and not to an object, so its object is wrapped in a
         // handle here; a missing one becomes an empty handle, which ShowPage accepts.
         ShowPage(c,
                  c.book.snakePath ? engine::Handle<GameObject>(c.book.snakePath->gameObject())
                                   : engine::Handle<GameObject>(),
                  game::Game::rowIds::Index_6);
     },
     [](const game::CanvasManager& c, const GameObject& b) {
         // The first test has to stay first: it keeps gameObject() from being called through an
         // empty reference.
         return c.book.snakePath && InBook(engine::Handle<GameObject>(c.book.snakePath->gameObject()), b);
     }},
    {"SettingsButton", game::Game::rowIds::Index_5,
     [](game::CanvasManager& c) { ShowPage(c, c.book.settings, game::Game::rowIds::Index_5); },
     [](const game::CanvasManager& c, const GameObject& b) { return InBook(c.book.settings, b); }},
};

// Gives BookIndex two separate lists: the places on the page, and the buttons with their tests.
// Neither is tied to the other here, so a page that is absent need not leave a fixed hole.
void BuildIndex(GameObject* page, engine::Handle<game::CanvasManager> canvas, engine::Handle<GameObject> book) {
    const auto& pal = art::Palette::Aquarium();
    auto* index = page->AddComponent<game::BookIndex>();
    for (int i = 0; i < B::kIndexPlaces; ++i) {
        // Places fill two columns row by row: even ones go left, odd ones right, and i / 2 is the
        // row. Place 0 is top left, 1 top right, and 5 is on the right, two steps down.
        const float x = (i % 2 == 0 ? -1.f : 1.f) * B::kIndexColumnX;
        index->places.push_back({x, B::kIndexTopY - static_cast<float>(i / 2) * B::kIndexRowStep});
    }
    auto face = PanelSprite("IndexButton", pal.cream, pal.accent);
    for (const IndexEntry& entry : kIndex) {
        // The buttons are all made at the centre of the page; the positions they can take are in
        // index->places.
        auto* button = kit::AddButton(entry.name, page->transform(), {{0.5f, 0.5f}, {}, B::kIndexButtonSize}, face);
        auto* label = kit::AddLocalizedLabel("Label", button->transform(), {{0.5f, 0.5f}, {}, B::kIndexLabelSize},
                                             entry.row, B::kIndexTextSize, Color::FromRgba8(pal.text.ToRgba8()), 0);
        label->alignment = engine::TextAlignmentOptions::Center;
        // Longer translations shrink to fit the label, between the minimum and the normal size.
        label->enableAutoSizing = true;
        label->fontSizeMin = B::kIndexTextSizeMin;
        label->fontSizeMax = B::kIndexTextSize;
        auto open = entry.open;
        button->onClick.AddListener([canvas, open] {
            if (auto* c = canvas.Get()) open(*c);
        });
        auto available = entry.available;
        // The test is stored and not run here: the feature builders fill their switchboard
        // references after this, so an answer taken now would miss their pages. If the switchboard
        // or the book is gone, the page counts as absent.
        index->entries.push_back({button->gameObject(), [canvas, book, available] {
                                      const auto* c = canvas.Get();
                                      const auto* b = book.Get();
                                      return c && b && available(*c, *b);
                                  }});
    }
}

} // namespace

// The book: a canvas over the heads-up display holding one page a feature. Each feature's
// builder puts its page under parts.bookPages and sets its switchboard reference; the book
// button opens the index, whose buttons show the pages that exist.
void BuildBook(MainParts& parts) {
    const auto& pal = art::Palette::Aquarium();
    GameObject* canvas = kit::RootCanvas("BookCanvas", order::kBookSortingOrder);
    GameObject* book = kit::Fill("Book", canvas->transform());
    book->SetActive(false);
    // The dimmed tank behind the book takes the touches the book does not.
    kit::AddImage(book, nullptr, Color{0.02f, 0.08f, 0.14f, 0.55f}, true);
    book->AddComponent<engine::CanvasGroup>();
    auto* animation = book->AddComponent<game::BookAnimation>();
    kit::AddImage(kit::Panel("Paper", book->transform(), B::kPaper),
                  kit::Painted(
                      "BookPaper", 96, 96,
                      [] {
                          const auto& p = art::Palette::Aquarium();
                          return art::PaintRoundedPanel(96, 96, 30.f, p.cream, p.panelBorder);
                      },
                      40),
                  Color::white(), true);
    // Pages is created after the paper and before the frame. Later siblings draw on top, so this
    // order keeps pages over the paper and the header and buttons over the pages.
    GameObject* pages = kit::Fill("Pages", book->transform());
    // The header and the close and back buttons, over the pages.
    GameObject* paper = kit::Panel("Frame", book->transform(), B::kPaper);
    // The feature builders attach their pages to these two, so they must be set before those
    // builders run.
    parts.book = book;
    parts.bookPages = pages->transform();

    auto* header = kit::AddLabel("Header", paper->transform(), B::kHeader, "", B::kHeaderTextSize,
                                 Color::FromRgba8(pal.text.ToRgba8()));
    header->alignment = engine::TextAlignmentOptions::Center;
    header->fontMaterialIndex = 0;

    GameObject* index = kit::Fill("Index", pages->transform());
    index->SetActive(false);

    auto* switchboard = parts.canvas.Get();
    switchboard->book.bookMenu = book;
    switchboard->book.header = header;
    switchboard->book.index = index;
    switchboard->book.openBook = Mixer().open;
    switchboard->book.closeBook = Mixer().closed;
    // The music joins the mixer's group only if the AudioManager already exists; otherwise the
    // snapshots have no effect on it.
    if (auto* audio = game::AudioManager::instance.Get()) {
        if (auto* music = audio->MusicSource.Get()) music->outputAudioMixerGroup = Mixer().music;
    }

    engine::Handle<game::CanvasManager> target = parts.canvas;
    engine::Handle<game::BookAnimation> anim(animation);
    BuildIndex(index, target, book);

    auto* close = kit::AddButton(
        "Close", paper->transform(), B::kClose,
        kit::Painted("BookClose", 96, 96, [] { return art::PaintRoundButton(96, art::ColorF::Hex(0xE9857A)); }),
        kit::Painted("BookCross", 96, 96, [] { return art::PaintCross(96); }), 0.6f);
    close->onClick.AddListener([anim, target] { CloseAnimated(anim, target); });
    // Back: one step toward the index, and from the index out of the book, as the back key.
    auto* back = kit::AddButton(
        "Back", paper->transform(), B::kBack,
        kit::Painted("BookBack", 96, 96, [] { return art::PaintRoundButton(96, art::ColorF::Hex(0x7FC8A9)); }),
        kit::Painted("BookBackArrow", 96, 96, [] { return art::PaintArrow(96, art::Palette::Aquarium().white); }),
        0.6f);
    // Icon is the child that kit::AddButton makes for the second sprite; the lookup depends on
    // that name.
    back->transform()->Find("Icon")->SetLocalEulerAngles({0.f, 0.f, -90.f}); // the arrow points left
    back->onClick.AddListener([anim, target] {
        auto* c = target.Get();
        if (!c) return;
        // The index is the last step, so back closes the book from there. The treasure page lies
        // under the catalogue and returns to its types, not to the index. From other pages
        // OpenBook(true) leads back to the index, the same call that opens the book.
        if (Active(c->book.index))
            CloseAnimated(anim, target);
        else if (Active(c->book.axologPage))
            c->OpenAxolog();
        else
            c->OpenBook(true);
    });

    parts.bookButton->onClick.AddListener([target] {
        if (auto* c = target.Get()) c->OpenBook(true);
    });
}

} // namespace content::mainscene
