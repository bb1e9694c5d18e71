// The studio's game catalogue against a local peer: the GET, the day it stays fresh, replies
// that are no catalogue, no address; the banners' and the interstitial's choice of games; the
// interstitial's sequence with pictures from the peer; pictures named by hostile paths.
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/net/Base64.h"
#include "engine/net/ImageCodec.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include "framework/Core/Settings.h"
#include "framework/PopupManager/OutOfAppPopup.h"

#include "game/Cross/CrossPicture.h"
#include "game/Cross/CrossPromotionState.h"
#include "game/Cross/QuenCrossActions.h"
#include "game/Cross/QuenCrossInstallButton.h"
#include "game/Cross/QuenCrossInterstatial.h"
#include "game/Cross/QuenCrossPromo.h"
#include "game/UI/GoToWeb.h"

#include "peers/ClosedPort.h"
#include "peers/TestHttpServer.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::TimeSpan;
using namespace std::chrono_literals;

// Each test on the fixture starts with the device clock at this moment. The stored date strings in
// the tests below spell this time or half an hour before it, so they must move with it to stay
// fresh.
const engine::DateTime kDownloadTime{2026, 3, 14, 9, 30, 0};

// Encodes a 6 by 4 picture of one colour. PNG keeps pixels exactly, so the red value works as a
// mark: a test reads pixel (0, 0) back to tell which picture is on show, 220 for the downloaded
// one and 30 for the kept one.
std::string Png(std::uint8_t red) {
    engine::PixelBuffer pixels(6, 4, {red, 40, 90, 255});
    auto bytes = engine::ImageCodec::EncodePng(pixels);
    return std::string(bytes.begin(), bytes.end());
}

// Pastes the values into the JSON text without escaping, so a name or picture must not hold quotes
// or backslashes. Both store links end in the name, under different hosts, which lets a test tell
// the game and the platform from one link. The picture key keeps its odd spelling because the
// interstitial tests get their picture address through it.
std::string Game(const std::string& name, int crossPromotion, const std::string& picture = "") {
    return R"({"pk":1,"order":1,"cross_promotion":)" + std::to_string(crossPromotion) + R"(,"name":")" + name +
           R"(","intersitial":")" + picture + R"(","androidLink":"https://store.example/)" + name +
           R"(","iOSLink":"https://apps.example/)" + name + R"("})";
}

// Puts a comma before every entry but the first, so one game gives a list without commas and an
// empty vector still gives valid JSON with an empty list.
std::string Catalogue(const std::vector<std::string>& games) {
    std::string out = R"({"games":[)";
    for (std::size_t i = 0; i < games.size(); ++i) out += (i ? "," : "") + games[i];
    return out + "]}";
}

// Builds records directly, without the parser, with just a name and a weight set. The order is
// kept, so an index returned by the choosing functions can be looked up in the same list.
std::vector<QuenGame> Named(const std::vector<std::pair<std::string, int>>& games) {
    std::vector<QuenGame> out;
    for (const auto& [name, weight] : games) {
        QuenGame g;
        g.name = name;
        g.cross_promotion = weight;
        out.push_back(g);
    }
    return out;
}

// Shared ground for the catalogue and interstitial tests: a local peer stands for the studio's
// server, the device clock is a fake the tests move, and failed counts the failure events. Tests
// script the peer or the stored preferences first and only then create the component under test.
class StudioCatalogueTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The clock and the address are in place before a test creates a downloader, which depends
        // on both: the clock dates the download and the address leads to the peer.
        fakes().deviceClock->Set(kDownloadTime);
        fw::Settings::Set(fw::Settings::kStudioGamesUrl, server.Url("/api/game/"));
        failures = CrossPromotionState::FailedGameEvent.Subscribe([this](const std::string&) { ++failed; });
    }
    // Sets the flag before the Step, so the first frame already runs with it on. Nothing destroys
    // the object here, so a test that calls this in a loop gathers several downloaders.
    void MakeDownloader() {
        auto* actions = engine::GameObject::Create("CrossActions")->AddComponent<QuenCrossActions>();
        actions->downloadOnEnable = true;
        Step();
    }
    // Frames at about the pace of the clock: the widgets give a download a window of game
    // time, which a loaded machine must not outrun.
    bool StepUntilReal(const std::function<bool()>& done) {
        // The limit is 1500 frames, each with a 16 ms sleep, so a condition that never comes true
        // fails the test after at least 24 s of real time.
        return StepUntil(
            [&] {
                // Sleeping before the check gives the peer real time to answer between two frames.
                std::this_thread::sleep_for(16ms);
                return done();
            },
            1500);
    }
    // Counts the catalogue requests alone, so a picture fetched from the same peer does not
    // disturb it. The count starts over after ClearRequests.
    std::size_t Fetches() const { return server.RequestsTo("GET", "/api/game/").size(); }

    peers::TestHttpServer server;
    // The handler writes to failed through the fixture's this pointer, so the handle is kept in
    // the fixture rather than in a local of SetUp.
    engine::Subscription failures;
    int failed = 0;
};

TEST_F(StudioCatalogueTest, DownloadsTheCatalogueAndAnnouncesIt) {
    server.On("GET", "/api/game/", peers::Reply{200, Catalogue({Game("Mirelot", 2), Game("Crabby", 1)})});
    std::vector<std::string> announced;
    // Names are appended and never cleared, so a second announcement before the check would make
    // the list longer than two and fail the exact comparison. Subscribing comes before the
    // downloader exists, so the event cannot be missed.
    auto sub = CrossPromotionState::SuccessGamesEvent.Subscribe([&](const std::vector<QuenGame>& games) {
        for (const auto& g : games) announced.push_back(g.name);
    });
    MakeDownloader();
    ASSERT_TRUE(StepUntilReal([&] { return !announced.empty(); }));
    EXPECT_EQ(announced, (std::vector<std::string>{"Mirelot", "Crabby"}));
    EXPECT_EQ(Fetches(), 1u);
    // The time comes from the fake clock, so the exact text can be expected. It stops at the
    // minute.
    EXPECT_EQ(PlayerPrefs::GetString(CrossPromotionState::LAST_UPDATED_KEY, ""), "2026-03-14 09:30");
    ASSERT_TRUE(CrossPromotionState::games());
    // The entry carries a link for each platform; here the iOS one is expected to be picked.
    EXPECT_EQ(CrossPromotionState::games()->at(1).StoreLink(), "https://apps.example/Crabby");
}

// Some time after a download: a fresh catalogue is read and not fetched; a stale one reads as
// none, even with a list in memory, and the next downloader fetches it again.
TEST_F(StudioCatalogueTest, KeepsTheCatalogueForOneDay) {
    struct Case {
        TimeSpan age;
        bool fresh;
    };
    // The cases close in on the 24 hour limit from both sides, one minute below and one minute
    // above. The exact limit is left out, so these cases do not pin down what happens there.
    const Case cases[] = {{TimeSpan::FromHours(23), true},
                          {TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1), true},
                          {TimeSpan::FromHours(24) + TimeSpan::FromMinutes(1), false},
                          {TimeSpan::FromHours(25), false}};
    server.On("GET", "/api/game/", peers::Reply{200, Catalogue({Game("Crabby", 1)})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age.TotalHours());
        // Three different names mark the three sources: Stored in the preferences, InMemory in the
        // running state and Crabby at the peer. All of it is set again for each case, because a
        // stale case ends with Crabby downloaded.
        PlayerPrefs::SetString(CrossPromotionState::JSON_STRING_KEY, Catalogue({Game("Stored", 1)}));
        CrossPromotionState::SetLastUpdated(kDownloadTime);
        CrossPromotionState::SetGames(Named({{"InMemory", 1}}));
        // Computed from the fixed download time and not from the previous case, so the ages do not
        // add up over the loop.
        fakes().deviceClock->Set(kDownloadTime + c.age);
        server.ClearRequests();
        // Asked before this case's downloader exists, so the answer depends on the age alone.
        EXPECT_EQ(CrossPromotionState::games().has_value(), c.fresh);
        MakeDownloader();
        if (c.fresh) {
            // A fetch that must not happen cannot be waited for, so the test runs 0.2 s of game
            // time and then checks that no request came.
            StepSeconds(0.2);
            EXPECT_EQ(Fetches(), 0u);
        } else {
            // Waits for the peer's name and not just for some list, so neither the stored nor the
            // in-memory copy could satisfy it.
            ASSERT_TRUE(StepUntilReal([&] {
                auto games = CrossPromotionState::games();
                return games && games->front().name == "Crabby";
            }));
            EXPECT_EQ(Fetches(), 1u);
        }
    }
}

TEST_F(StudioCatalogueTest, ARestartReadsTheStoredCatalogue) {
    PlayerPrefs::SetString(CrossPromotionState::JSON_STRING_KEY, Catalogue({Game("Stored", 1), Game("Other", 0)}));
    // Both preferences are written directly, as an earlier run would have left them. The time is
    // half an hour before the clock's, well inside the day.
    PlayerPrefs::SetString(CrossPromotionState::LAST_UPDATED_KEY, "2026-03-14 09:00");
    auto games = CrossPromotionState::games();
    ASSERT_TRUE(games);
    // The game with weight 0 is still in the list: reading the catalogue filters nothing by
    // weight, that is left to the functions that choose games.
    ASSERT_EQ(games->size(), 2u);
    EXPECT_EQ(games->front().name, "Stored");
}

// Replies that are no catalogue change nothing stored; the store keeps no copy to drop later.
TEST_F(StudioCatalogueTest, ABadReplyChangesNothingStored) {
    // Each reply fails for one reason. The 500 carries a good catalogue, so the status alone must
    // sink it. The oversized one is valid JSON with a games list, and its padding alone is as long
    // as the limit, so the whole body is over it. The map runs through the cases in the order of
    // their keys, not as written.
    const std::map<std::string, peers::Reply> replies{
        {"500", peers::Reply{500, Catalogue({Game("Crabby", 1)})}},
        {"404", peers::Reply{404, ""}},
        {"not JSON", peers::Reply::Text(200, "<html>busy</html>")},
        {"no games", peers::Reply{200, R"({"items":[]})"}},
        {"an array", peers::Reply{200, "[1,2]"}},
        {"empty", peers::Reply{200, ""}},
        {"too large",
         peers::Reply{200, R"({"games":[],"pad":")" + std::string(QuenGames::kMaxReplyBytes, 'x') + "\"}"}},
        {"closed early", peers::Reply::Close()},
    };
    for (const auto& [what, reply] : replies) {
        SCOPED_TRACE(what);
        server.On("GET", "/api/game/", reply);
        // Set back for each case, so the wait for exactly 1 sees this reply's failure and not an
        // earlier one.
        failed = 0;
        MakeDownloader();
        ASSERT_TRUE(StepUntilReal([&] { return failed == 1; }));
        // These checks rely on nothing in the loop having stored a catalogue, so a key left behind
        // by one reply would also fail the replies after it.
        EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromotionState::JSON_STRING_KEY));
        EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromotionState::LAST_UPDATED_KEY));
        EXPECT_FALSE(CrossPromotionState::games());
    }
}

TEST_F(StudioCatalogueTest, AClosedPortFailsQuietly) {
    // Replaces the address from SetUp, so the failure comes from connecting and not from a reply.
    // It must still raise the same failure event.
    fw::Settings::Set(fw::Settings::kStudioGamesUrl,
                      "http://127.0.0.1:" + std::to_string(peers::ClosedPort()) + "/api/game/");
    MakeDownloader();
    ASSERT_TRUE(StepUntilReal([&] { return failed == 1; }));
    EXPECT_FALSE(CrossPromotionState::games());
}

TEST_F(StudioCatalogueTest, WithoutAnAddressNothingIsAsked) {
    fw::Settings::Set(fw::Settings::kStudioGamesUrl, "");
    // Two downloaders, to show that a repeated attempt stays silent too. A missing address raises
    // no failure event, unlike the closed port above.
    MakeDownloader();
    MakeDownloader();
    StepSeconds(0.3);
    // Looks at all requests and not just those for the catalogue, so a request to some other path
    // would fail it as well.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(CrossPromotionState::games());
}

// A stored copy that does not read (damaged, or from another version) is dropped and fetched.
TEST_F(StudioCatalogueTest, AStoredCatalogueThatDoesNotReadIsFetchedAgain) {
    server.On("GET", "/api/game/", peers::Reply{200, Catalogue({Game("Crabby", 1)})});
    // The JSON breaks off in the middle of an entry, while the date below is fresh. Only the
    // failed reading can therefore cause the fetch; with a stale date the test would prove
    // nothing.
    PlayerPrefs::SetString(CrossPromotionState::JSON_STRING_KEY, "{\"games\":[{\"name\":");
    PlayerPrefs::SetString(CrossPromotionState::LAST_UPDATED_KEY, "2026-03-14 09:00");
    MakeDownloader();
    ASSERT_TRUE(StepUntilReal([&] { return CrossPromotionState::games().has_value(); }));
    EXPECT_EQ(CrossPromotionState::games()->front().name, "Crabby");
    EXPECT_EQ(Fetches(), 1u);
}

TEST(StudioCatalogueRecords, FieldsOfTheWrongTypeOrSizeAreLeftEmpty) {
    // One character over the limit. The field is expected to come out empty, so a text that is too
    // long is refused whole and not cut to fit.
    const std::string tooLong(QuenGames::kMaxTextLength + 1, 'a');
    // The faults are a number as name, a text as weight, a colour that cannot be read, an icon
    // that is too long, and a bare 5 where an entry should be.
    auto parsed = QuenGames::Parse(R"({"games":[{"name":7,"cross_promotion":"2","colorBG":"#33CC66","colorFG":"blue!",)"
                                   R"("storeIcon":")" +
                                   tooLong + R"("}, 5, {"name":"Second"}]})");
    ASSERT_TRUE(parsed && parsed->games);
    // Two and not three: the bare 5 is dropped, while the first entry stays although most of its
    // fields were refused.
    ASSERT_EQ(parsed->games->size(), 2u);
    const QuenGame& first = parsed->games->front();
    EXPECT_EQ(first.name, "");
    EXPECT_EQ(first.cross_promotion, 0);
    EXPECT_EQ(first.storeIcon, "");
    // The green part is CC in hexadecimal, 204 of 255, which is 0.8.
    EXPECT_NEAR(first.ColorBG().g, 0.8f, 0.01f);
    // A colour that cannot be read falls back to one with no red and full alpha, so it is opaque
    // rather than invisible.
    EXPECT_EQ(first.ColorFG().r, 0.f);
    EXPECT_EQ(first.ColorFG().a, 1.f);
    EXPECT_EQ(parsed->games->back().name, "Second");
}

TEST(StudioCataloguePictures, OnlyAddressesAndSafePackagedPathsArePictures) {
    // Only http and https count as external. A packaged path is not external either, so it has to
    // pass the second check to be used as a picture.
    const std::map<std::string, bool> external{{"https://cdn.example/a.png", true},
                                               {"http://127.0.0.1:80/a.png", true},
                                               {"file:///etc/passwd", false},
                                               {"javascript:alert(1)", false},
                                               {"Sprites/Games/crab", false}};
    for (const auto& [url, expected] : external) EXPECT_EQ(CrossPicture::IsExternal(url), expected) << url;
    // The accepted paths are plain relative names with or without folders. Refused are an empty
    // path, a leading or trailing slash, empty, single-dot and double-dot parts, backslashes,
    // spaces, a tilde and a percent sign, the last of which could otherwise spell a slash.
    const std::map<std::string, bool> packaged{{"Sprites/Games/crab", true},
                                               {"crab.png", true},
                                               {"../x", false},
                                               {"/etc/x", false},
                                               {"a/../b", false},
                                               {"a//b", false},
                                               {"a/b/", false},
                                               {"C:\\x", false},
                                               {"..", false},
                                               {"", false},
                                               {"a/./b", false},
                                               {"sp ace", false},
                                               {"~/x", false},
                                               {"a%2Fb", false}};
    for (const auto& [path, expected] : packaged) EXPECT_EQ(CrossPicture::IsSafeResourcePath(path), expected) << path;
}

// Banner 0 takes the first game unless it is this game; no banner shows this game or repeats
// one, over many draws.
TEST(StudioCatalogueBanners, NeverShowThisGameNorRepeatOne) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> games;
        // True when the first banner must show index 0 in every draw, which holds when the list
        // starts with another game.
        bool firstIsFixed;
        // How many banners get a game: 3 at most, and fewer when the list has fewer other games.
        // Three games including this one leave 2.
        int filled;
    };
    const Case cases[] = {
        {"first is another game", {{"Crabby", 1}, {"Mirelot", 1}, {"Snail", 1}, {"Eel", 1}, {"Ray", 1}}, true, 3},
        {"first is this game", {{"Mirelot", 1}, {"Crabby", 1}, {"Snail", 1}, {"Eel", 1}, {"Ray", 1}}, false, 3},
        {"too few others", {{"Mirelot", 1}, {"Crabby", 1}, {"Snail", 1}}, false, 2},
        {"only this game", {{"Mirelot", 1}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto games = Named(c.games);
        std::set<int> seenFirst;
        // The choice is random, so one draw could pass by luck. Over 300 draws a repeat or this
        // game itself would almost surely turn up.
        for (int draw = 0; draw < 300; ++draw) {
            const auto chosen = QuenCrossPromo::ChooseGames(games, "Mirelot");
            std::set<int> distinct;
            int filled = 0;
            for (int index : chosen) {
                // A negative index marks a banner left without a game. It has to be skipped before
                // the index is used on the list.
                if (index < 0) continue;
                ++filled;
                EXPECT_NE(games[static_cast<std::size_t>(index)].name, "Mirelot");
                distinct.insert(index);
            }
            EXPECT_EQ(filled, c.filled);
            // The set drops duplicates, so equal sizes mean that no two banners share a game.
            EXPECT_EQ(static_cast<int>(distinct.size()), filled);
            if (chosen[0] >= 0) seenFirst.insert(chosen[0]);
        }
        // With a fixed first banner, 0 is the only index ever seen there. Otherwise the first
        // banner must vary between draws. With nothing filled there is nothing to compare.
        if (c.firstIsFixed) {
            EXPECT_EQ(seenFirst, std::set<int>{0});
        } else if (c.filled > 0) {
            EXPECT_GT(seenFirst.size(), 1u);
        }
    }
}

TEST(StudioCatalogueInterstitial, ChoosesAPreferredOtherGame) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> games;
        // The games that must come up over the draws, not merely may: the final comparison is for
        // equality.
        std::set<std::string> allowed;
    };
    // Weights of 2 and more are preferred and count alike, 1 is eligible when no other game is
    // preferred, and 0 is never chosen. In the first case the only game with 2 is this game, so
    // the choice falls to the three with 1. In the last one this game's 5 does not help and the
    // other's 0 rules it out.
    const Case cases[] = {
        {"only this game preferred",
         {{"Mirelot", 2}, {"Crabby", 1}, {"Snail", 1}, {"Eel", 1}},
         {"Crabby", "Snail", "Eel"}},
        {"preferred before eligible", {{"Crabby", 1}, {"Snail", 3}, {"Eel", 2}, {"Mirelot", 2}}, {"Snail", "Eel"}},
        {"eligible only", {{"Crabby", 0}, {"Snail", 1}, {"Mirelot", 1}}, {"Snail"}},
        {"nothing eligible", {{"Crabby", 0}, {"Mirelot", 5}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto games = Named(c.games);
        std::set<std::string> seen;
        for (int draw = 0; draw < 300; ++draw) {
            auto chosen = QuenCrossInterstatial::ChooseGame(games, "Mirelot");
            if (chosen) {
                seen.insert(games[*chosen].name);
            } else {
                // An empty choice is right only when no game is allowed.
                EXPECT_TRUE(c.allowed.empty());
            }
        }
        EXPECT_EQ(seen, c.allowed);
    }
}

// Adds the interstitial's object tree and a stored catalogue to the fixture. Tests call Store
// before Make and let frames run only afterwards, so the sequence finds the games, the tutorial
// key and its own fields ready.
class InterstitialSequenceTest : public StudioCatalogueTest {
protected:
    QuenCrossInterstatial* Make(const std::string& tutorialKey) {
        auto* root = engine::GameObject::Create("Interstitial");
        auto* ui = engine::GameObject::Create("UI", root->transform());
        // The UI starts hidden, so finding it active later proves that the sequence opened it. The
        // component sits on the root, which stays active and can run meanwhile.
        ui->SetActive(false);
        auto* promo = root->AddComponent<QuenCrossInterstatial>();
        // This must match the name used for this game in the stored lists, as the choice leaves
        // that game out by name.
        promo->gameName = "Mirelot";
        promo->tutorialKey = tutorialKey;
        promo->background = ui->AddComponent<engine::Image>();
        promo->webPageBtn = ui->AddComponent<GoToWeb>();
        promo->uiGO = ui;
        return promo;
    }
    // Writes the catalogue with the time the clock starts at, so it counts as fresh and the
    // interstitial needs no catalogue download.
    void Store(const std::vector<std::string>& games) {
        PlayerPrefs::SetString(CrossPromotionState::JSON_STRING_KEY, Catalogue(games));
        PlayerPrefs::SetString(CrossPromotionState::LAST_UPDATED_KEY, "2026-03-14 09:30");
    }
};

TEST_F(InterstitialSequenceTest, ShowsTheDownloadedPictureOnceTheTutorialIsDone) {
    server.On("GET", "/pics/crabby.png", peers::Reply{200, Png(220), "image/png"});
    // This game comes first with the same weight and a picture of its own, but no reply is set for
    // that picture. Choosing it by mistake would therefore not pass unnoticed.
    Store({Game("Mirelot", 2, server.Url("/pics/mirelot.png")), Game("Crabby", 2, server.Url("/pics/crabby.png"))});
    PlayerPrefs::SetInt("TutorialFinished", 1);
    auto* promo = Make("TutorialFinished");
    ASSERT_TRUE(StepUntilReal([&] { return promo->uiGO->activeSelf(); }));
    EXPECT_EQ(promo->_game->name, "Crabby");
    ASSERT_NE(promo->background->sprite, nullptr);
    EXPECT_EQ(promo->background->sprite->pixels().At(0, 0).r, 220);
    EXPECT_EQ(promo->webPageBtn->webpage, "https://apps.example/Crabby");
    // The link and the picture are kept together, because a later run whose download fails shows
    // this picture and needs the link that belongs to it.
    EXPECT_EQ(PlayerPrefs::GetString(QuenCrossInterstatial::kWebLinkKey, ""), "https://apps.example/Crabby");
    EXPECT_TRUE(PlayerPrefs::HasKey(QuenCrossInterstatial::kImageKey));
    bool shown = false;
    // Searches all events, since others may have been sent as well, and wants one with both the
    // event name and the chosen game.
    for (const auto& [name, values] : fakes().analytics->events)
        shown = shown || (name == "Cross Promo Show" && values.value("Game Name", "") == "Crabby");
    EXPECT_TRUE(shown);
}

// The picture is ready in each case; only the tutorial key or a scene load decide.
TEST_F(InterstitialSequenceTest, TheTutorialKeyAndASceneLoadDecide) {
    struct Case {
        const char* what;
        std::string key;
        int stored;
        bool loadScene;
        bool shown;
    };
    // The stored number always goes under TutorialFinished. The Skip case therefore has an
    // unfinished tutorial too and passes by its key alone.
    const Case cases[] = {{"tutorial not done", "TutorialFinished", 0, false, false},
                          {"Skip always passes", "Skip", 0, false, true},
                          {"a scene loaded while waiting", "TutorialFinished", 1, true, false}};
    server.On("GET", "/pics/crabby.png", peers::Reply{200, Png(220), "image/png"});
    engine::SceneManager::RegisterScene("Elsewhere", 7, [](engine::Scene&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store({Game("Crabby", 2, server.Url("/pics/crabby.png"))});
        PlayerPrefs::SetInt("TutorialFinished", c.stored);
        auto* promo = Make(c.key);
        // Waiting until the picture is loaded rules out a slow download as the reason for a hidden
        // UI.
        ASSERT_TRUE(StepUntilReal([&] { return promo->hasBeenLoaded; }));
        // Loaded additively, so the interstitial's own scene is not replaced and the load itself
        // is what the sequence has to react to.
        if (c.loadScene) engine::SceneManager::LoadScene("Elsewhere", engine::LoadSceneMode::Additive);
        StepSeconds(4.0);
        // The pointer is tested first because the sequence may have let go of its UI after the
        // scene load; that counts as not shown. The root object is checked in the same way before
        // it is destroyed.
        EXPECT_EQ(promo->uiGO && promo->uiGO->activeSelf(), c.shown);
        if (promo->gameObject()) engine::Destroy(promo->gameObject());
        Step();
    }
}

// Without a download the last kept picture stands in, with the link kept beside it; a kept
// picture that does not decode is dropped and nothing shows.
TEST_F(InterstitialSequenceTest, AFailedPictureFallsBackToTheKeptOne) {
    struct Case {
        const char* what;
        std::optional<std::string> kept;
        bool shown;
    };
    const std::string keptPng = Png(30);
    // The third text is valid Base64, but its bytes are no PNG, so it is the picture decoder that
    // must refuse it.
    const Case cases[] = {{"kept picture", engine::Base64::Encode(std::string_view(keptPng)), true},
                          {"nothing kept", std::nullopt, false},
                          {"kept text is no picture", engine::Base64::Encode(std::string_view("not a png")), false}};
    server.On("GET", "/pics/crabby.png", peers::Reply{503, ""});
    PlayerPrefs::SetInt("TutorialFinished", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store({Game("Crabby", 2, server.Url("/pics/crabby.png"))});
        // This link differs from the one of the chosen game, so the check below can tell that the
        // kept picture goes out with its own link and not with Crabby's.
        PlayerPrefs::SetString(QuenCrossInterstatial::kWebLinkKey, "https://apps.example/Earlier");
        // The key must be deleted when nothing is kept, or the picture of the case before would
        // still be there and would be shown.
        if (c.kept)
            PlayerPrefs::SetString(QuenCrossInterstatial::kImageKey, *c.kept);
        else
            PlayerPrefs::DeleteKey(QuenCrossInterstatial::kImageKey);
        // A new capture for each case, made before the component, so that a message from an
        // earlier case cannot end the wait.
        engine::LogCapture log;
        auto* promo = Make("TutorialFinished");
        // Frames at the pace of the clock, so the failed download lands inside the logo's
        // window even on a loaded machine.
        ASSERT_TRUE(StepUntil(
            [&] {
                std::this_thread::sleep_for(16ms);
                // The log text is the only signal used for the failed download, so rewording the
                // message breaks this test.
                return log.Contains("couldn't download the image");
            },
            700));
        StepSeconds(4.0);
        EXPECT_EQ(promo->uiGO->activeSelf(), c.shown);
        EXPECT_EQ(promo->usingMemory, c.shown);
        if (c.shown) {
            EXPECT_EQ(promo->background->sprite->pixels().At(0, 0).r, 30);
            EXPECT_EQ(promo->webPageBtn->webpage, "https://apps.example/Earlier");
        } else {
            // With nothing kept this holds by itself. It matters for the text that is no picture,
            // whose key must be gone.
            EXPECT_FALSE(c.kept && PlayerPrefs::HasKey(QuenCrossInterstatial::kImageKey));
        }
        // Removes this case's interstitial, and the Step lets a frame pass, before the next one is
        // made.
        engine::Destroy(promo->gameObject());
        Step();
        server.ClearRequests();
    }
}

// The page a link button or an install button leaves for: a minor sees the confirmation first
// and leaves only on accepting it; an adult leaves at once.
TEST_F(StudioCatalogueTest, LinksLeaveTheGameAfterTheConfirmationForAMinor) {
    auto* confirm = engine::GameObject::Create("OutOfAppPopup")->AddComponent<fw::OutOfAppPopup>();
    confirm->panel = engine::GameObject::Create("Panel", confirm->transform());
    auto* link = engine::GameObject::Create("Link")->AddComponent<GoToWeb>();
    link->SetWebLink("https://apps.example/Crabby");
    auto* install = engine::GameObject::Create("Install")->AddComponent<QuenCrossInstallButton>();
    QuenGame crabby;
    // Only the Android link is set, and it is the address expected from the install button.
    crabby.androidLink = "https://store.example/Crabby";
    install->SetGame(crabby);
    struct Case {
        const char* what;
        std::function<void()> press;
        std::string url;
    };
    const Case cases[] = {{"link button", [&] { link->OpenWebPage(); }, "https://apps.example/Crabby"},
                          {"install button", [&] { install->InstallGame(); }, "https://store.example/Crabby"}};
    // A reference to the growing list of opened pages. It is not cleared between cases, so each
    // case compares with the size it started from.
    const auto& opened = engine::Application::OpenedURLs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetInt("PlayerAge", 12);
        std::size_t before = opened.size();
        c.press();
        EXPECT_EQ(opened.size(), before);
        EXPECT_TRUE(confirm->panel->activeSelf());
        confirm->Cancel();
        EXPECT_EQ(opened.size(), before);
        // Pressed again after the cancel, to show that refusing once does not block the next
        // attempt.
        c.press();
        confirm->Accept();
        // An ASSERT, so that the test stops here instead of reading the last entry of a list that
        // did not grow.
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back(), c.url);
        // As an adult the same press opens the page with no call to the popup, which makes the
        // second new entry: one accepted, one direct.
        PlayerPrefs::SetInt("PlayerAge", 30);
        c.press();
        ASSERT_EQ(opened.size(), before + 2);
        EXPECT_EQ(opened.back(), c.url);
    }
}

} // namespace
} // namespace game
