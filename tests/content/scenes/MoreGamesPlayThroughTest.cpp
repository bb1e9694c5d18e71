// The studio's other games on the real main scene, against a local catalogue service that also
// serves the pictures: the first start fetches the catalogue, the next start shows the
// promotion over the aquarium and the back key closes it alone; the book's "more games" page
// lists the games and opens their store pages. Without a catalogue the page says why it is
// empty. The promotional commands redraw the market that is open.
#include "engine/core/Application.h"
#include "engine/net/ImageCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "framework/Core/Settings.h"

#include "game/Cross/CrossPromotionState.h"
#include "game/Habitat/HabitatItemController.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Markets/MarketSlot.h"
#include "game/Net/QuenNetActions.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "peers/TestHttpServer.h"
#include "support/MainSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::GameObject;

const std::string kPages = "BookCanvas/Book/Pages/";
const std::string kIndex = kPages + "Index/";
const std::string kMoreGames = kPages + "MoreGames/";
const std::string kInterstitial = "CrossInterstitialCanvas/Interstitial";

// An 8x8 picture of one colour in which only the red differs between games. PNG is lossless, so
// RedOf reads the same red back from the loaded sprite and tells whose picture is on screen.
std::string Png(std::uint8_t red) {
    engine::PixelBuffer pixels(8, 8, {red, 120, 200, 255});
    auto bytes = engine::ImageCodec::EncodePng(pixels);
    return std::string(bytes.begin(), bytes.end());
}

class MoreGamesPlayThroughTest : public engine::test::MainSceneFixture {
protected:
    // A player past the tutorial, starting the game again with the catalogue's address set.
    void StartAgain() {
        // The address is set after the restart and before the splash, so it is in place by the
        // time the main scene starts up.
        Restart();
        fw::Settings::Set(fw::Settings::kStudioGamesUrl, service.Url("/api/game/"));
        ThroughTheSplash();
    }
    void Serve() {
        std::string games;
        // Name, cross-promotion weight and the red of the game's pictures. Mirelot and Crabby
        // share the top weight, so leaving out this game is what decides between them.
        for (const auto& [name, weight, red] :
             std::vector<std::tuple<std::string, int, int>>{{"Mirelot", 2, 10}, {"Crabby", 2, 60}, {"Snail", 1, 110}}) {
            // The three kinds of one game share its red, so a check can tell the game but not the
            // kind of picture. Three games with three kinds make nine addresses.
            for (const char* kind : {"icon", "promo", "inter"})
                service.On("GET", "/pics/" + name + "-" + kind + ".png",
                           peers::Reply{200, Png(static_cast<std::uint8_t>(red)), "image/png"});
            const std::string pic = service.Url("/pics/" + name);
            // The comma goes before each entry but the first, as JSON allows none at the end. The
            // two store links use different hosts, so a test can tell which of them was opened:
            // for Crabby, store.example/Crabby against apps.example/Crabby.
            games += std::string(games.empty() ? "" : ",") + R"({"name":")" + name + R"(","cross_promotion":)" +
                     std::to_string(weight) + R"(,"storeIcon":")" + pic + R"(-icon.png","crossPromo":")" + pic +
                     R"(-promo.png","intersitial":")" + pic + R"(-inter.png","androidLink":"https://store.example/)" +
                     name + R"(","iOSLink":"https://apps.example/)" + name + R"("})";
        }
        service.On("GET", "/api/game/", peers::Reply{200, R"({"games":[)" + games + "]}"});
    }
    // For anything that waits on the local service, whose answers take real time while the game's
    // steps are simulated.
    bool StepUntilReal(const std::function<bool()>& done) {
        return StepUntil(
            [&] {
                // Without the pause the steps could run out before a reply arrives. With it, 900
                // steps last at least 1.8 real seconds.
                std::this_thread::sleep_for(2ms);
                return done();
            },
            900);
    }
    static engine::Image* ImageAt(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<engine::Image>() : nullptr;
    }
    // Gives -1 while the object, its Image or the sprite is missing. No red can equal that, so a
    // poll for a colour keeps waiting until the picture has loaded.
    static int RedOf(const std::string& path) {
        auto* image = ImageAt(path);
        return image && image->sprite ? image->sprite->pixels().At(0, 0).r : -1;
    }
    // Starts from the aquarium with the book closed, since the first tap needs the HUD's book
    // button. The pause lets the book open before its index is tapped.
    void OpenPage(const std::string& button) {
        Tap("HUD/MainUI/UpperButtons/BookButton");
        StepSeconds(0.3);
        Tap(kIndex + button);
    }

    // One server lives through the whole test, restarts included, so its request log covers every
    // start made in that test.
    peers::TestHttpServer service;
};

TEST_F(MoreGamesPlayThroughTest, TheStudiosGamesShowAtStartUpAndInTheBook) {
    Serve();
    AfterTheFirstTutorial();
    StartAgain();
    // games() is empty until a catalogue has been received and read, so this waits for the whole
    // fetch and not just for the request.
    ASSERT_TRUE(StepUntilReal([] { return game::CrossPromotionState::games().has_value(); }));
    // The first start only fetched: the promotion reads the catalogue before it arrives.
    StepSeconds(4.0);
    EXPECT_FALSE(ActiveObject(kInterstitial));

    StartAgain();
    ASSERT_TRUE(StepUntilReal([] { return ActiveObject(kInterstitial); }));
    // The log spans both starts, so a count of one means the second start showed its promotion
    // from the stored catalogue.
    EXPECT_EQ(service.RequestsTo("GET", "/api/game/").size(), 1u) << "kept for the day";
    EXPECT_EQ(RedOf(kInterstitial + "/Picture"), 60) << "the preferred game that is not this one";
    // The count is taken just before the tap, so the checks below see exactly one new address,
    // whatever was opened earlier.
    std::size_t opened = engine::Application::OpenedURLs().size();
    Tap(kInterstitial + "/Picture");
    ASSERT_EQ(engine::Application::OpenedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://apps.example/Crabby");
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(ActiveObject(kInterstitial));
    EXPECT_FALSE(ActiveObject("ExitCanvas/ExitPopup")) << "the back key closed the promotion only";

    OpenPage("MoreGamesButton");
    ASSERT_TRUE(ActiveObject(kPages + "MoreGames"));
    EXPECT_FALSE(ActiveObject(kMoreGames + "Offline"));
    // Catalogue order. The list includes Mirelot, which the promotion and the banners leave out.
    const std::vector<std::string> names{"Mirelot", "Crabby", "Snail"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string row = kMoreGames + "List/Game" + std::to_string(i);
        ASSERT_TRUE(ActiveObject(row));
        EXPECT_EQ(GameObject::Find(row + "/Name")->GetComponent<engine::TextLabel>()->text, names[i]);
    }
    EXPECT_FALSE(ActiveObject(kMoreGames + "List/Game3")) << "more rows than games";
    // The icons come over HTTP after the rows are drawn, so the names can be checked at once but
    // the picture needs a wait. Red 110 is Snail's.
    ASSERT_TRUE(StepUntilReal([&] { return RedOf(kMoreGames + "List/Game2/Icon") == 110; }));
    // Banner 0 is the first game unless that is this game: here both others show, and no banner
    // shows this game.
    ASSERT_TRUE(StepUntilReal([&] {
        return ImageAt(kMoreGames + "Banners/Banner0")->enabled() && ImageAt(kMoreGames + "Banners/Banner1")->enabled();
    }));
    // Sorted because the order of the two banners is not under test. 60 is Crabby and 110 is
    // Snail; a 10 would mean that Mirelot got in.
    std::vector<int> banners{RedOf(kMoreGames + "Banners/Banner0"), RedOf(kMoreGames + "Banners/Banner1")};
    std::sort(banners.begin(), banners.end());
    EXPECT_EQ(banners, (std::vector<int>{60, 110}));
    EXPECT_FALSE(ImageAt(kMoreGames + "Banners/Banner2")->enabled()) << "no third game to show";
    const auto& events = fakes().analytics->events;
    EXPECT_TRUE(
        std::any_of(events.begin(), events.end(), [](const auto& e) { return e.first == "Banner Promo Show"; }));

    opened = engine::Application::OpenedURLs().size();
    Tap(kMoreGames + "List/Game1/Install");
    ASSERT_EQ(engine::Application::OpenedURLs().size(), opened + 1);
    // The list's install button opens the androidLink, while the tap on the promotion above opened
    // the iOSLink.
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://store.example/Crabby");

    // The back key goes up one level, from the page to the book's index, and does not close the
    // book.
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(ActiveObject(kPages + "Index"));
    EXPECT_FALSE(ActiveObject(kPages + "MoreGames"));
}

// With no address, or a service that fails, the page shows why it is empty and nothing promotes.
TEST_F(MoreGamesPlayThroughTest, WithoutACatalogueThePageSaysWhy) {
    // The pass without an address runs first, so the address set by the failing pass cannot reach
    // it.
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing service" : "no address");
        service.On("GET", "/api/game/", peers::Reply{500, "{}"});
        AfterTheFirstTutorial();
        Restart();
        if (failing) fw::Settings::Set(fw::Settings::kStudioGamesUrl, service.Url("/api/game/"));
        ThroughTheSplash();
        if (failing) {
            // Makes sure the request was really sent. Otherwise the checks below could pass before
            // the service had a chance to fail.
            ASSERT_TRUE(StepUntilReal([&] { return !service.Requests().empty(); }));
        }
        StepSeconds(4.0);
        EXPECT_FALSE(ActiveObject(kInterstitial));
        OpenPage("MoreGamesButton");
        EXPECT_TRUE(ActiveObject(kMoreGames + "Offline"));
        EXPECT_FALSE(ActiveObject(kMoreGames + "List/Game0"));
        // The optional itself stays empty: a failed fetch leaves no catalogue, not one with zero
        // games.
        EXPECT_FALSE(game::CrossPromotionState::games());
    }
}

// Visible slots of the open market page, and how many of them are padlocked.
std::pair<int, int> VisibleSlots(const std::string& page) {
    int visible = 0, locked = 0;
    for (auto* slot : GameObject::Find(page)->GetComponentsInChildren<game::MarketSlot>()) {
        // Slots that are hidden or have a negative id are not counted at all. A slot without a
        // Lock object counts as visible and open.
        if (!slot->gameObject()->activeInHierarchy() || slot->id() < 0) continue;
        ++visible;
        if (slot->Lock && slot->Lock->activeSelf()) ++locked;
    }
    return {visible, locked};
}

TEST_F(MoreGamesPlayThroughTest, PromoCommandsRedrawTheOpenMarket) {
    struct Case {
        const char* button;
        const char* page;
        const char* unlockAll;
        const char* wipeAll;
        int alwaysOpen; // the first food is never locked
    };
    const Case cases[] = {{"FoodMarketButton", "FoodMarket", ":GetMeal", ":WipesMeal", 1},
                          {"HatMarketButton", "HatMarket", ":GetCap", ":WipesCap", 0},
                          {"EggMarketButton", "EggMarket", ":GetKinds", ":WipesKinds", 0}};
    AfterTheFirstTutorial();
    // Food 0 in the menu and hat 0 owned and worn give the wipe commands something to clear, which
    // the last two checks read.
    game::FoodDataManager::SetSlotFood(0, 0);
    game::HatsDataManager::UnlockHat(0);
    game::HatsDataManager::SetCurrentHat(0, 0);
    auto* actions = game::QuenNetActions::instance.Get();
    ASSERT_NE(actions, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        OpenPage(c.button);
        const std::string page = kPages + c.page;
        ASSERT_TRUE(ActiveObject(page));
        auto [visible, locked] = VisibleSlots(page);
        // With nothing locked beforehand, the unlock check below would pass even if the command
        // did nothing.
        ASSERT_GT(locked, 0);
        // No frame is stepped between a command and the next count, so the redraw has to happen
        // inside RunCommand.
        actions->RunCommand(c.unlockAll);
        std::tie(visible, locked) = VisibleSlots(page);
        EXPECT_GT(visible, 0);
        EXPECT_EQ(locked, 0) << "drawn again unlocked, without leaving the page";
        actions->RunCommand(c.wipeAll);
        std::tie(visible, locked) = VisibleSlots(page);
        // With nine visible slots, for example, eight food slots would be locked again, but all
        // nine hats or eggs.
        EXPECT_EQ(locked, visible - c.alwaysOpen);
        // The next round's OpenPage taps the HUD, so the book has to be closed first.
        game::CanvasManager::instance->OpenBook(false);
        StepSeconds(0.3);
    }
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(0), game::FoodDataManager::EmptySlot) << "the food menu emptied";
    EXPECT_EQ(game::HatsDataManager::GetCurrentHat(0), game::HatsDataManager::NoHat) << "the hat taken off";
}

TEST_F(MoreGamesPlayThroughTest, PromoCommandsShowAndHideTheDecorations) {
    AfterTheFirstTutorial();
    auto* decorations = game::HabitatItemController::instance.Get();
    ASSERT_NE(decorations, nullptr);
    // The first command below names index 2, so at least three decorations are needed.
    ASSERT_GT(decorations->items.size(), 2u);
    auto shown = [&] {
        int n = 0;
        // An empty entry counts as hidden, so the later comparison with items.size() also fails if
        // any entry is null.
        for (const auto& item : decorations->items) n += item && item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(shown(), 0);
    // The number after the dot is the zero-based index of the one decoration to show.
    game::QuenNetActions::instance->RunCommand("_Orna.2");
    EXPECT_TRUE(decorations->items[2]->gameObject()->activeSelf());
    EXPECT_EQ(shown(), 1);
    game::QuenNetActions::instance->RunCommand(":GetOrna");
    EXPECT_EQ(shown(), static_cast<int>(decorations->items.size()));
    game::QuenNetActions::instance->RunCommand(":WipesOrna");
    EXPECT_EQ(shown(), 0);
}

} // namespace
