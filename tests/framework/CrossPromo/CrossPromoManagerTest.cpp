// The cross-promotion service against a local peer: the GraphQL request byte for byte, the
// hour's cache and the age group, the weighted choice, the picture cache and its safe names,
// spacing between impressions and the tracking and click addresses.
#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/net/ImageCodec.h"
#include "engine/platform/ConfiguredInstalledApps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "framework/Core/Settings.h"
#include "framework/CrossPromo/CrossPromoItem.h"
#include "framework/CrossPromo/CrossPromoManager.h"

#include "peers/TestHttpServer.h"
#include "support/DrainUntil.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fw {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using Size = CrossPromoMedia::ImageSize;

// A real 4 by 4 picture, so that it decodes when an item is shown; the decoding test serves plain
// text in its place.
std::string Png() {
    engine::PixelBuffer pixels(4, 4, {200, 30, 30, 255});
    auto bytes = engine::ImageCodec::EncodePng(pixels);
    return std::string(bytes.begin(), bytes.end());
}

// Builds a service reply. The apps text goes in raw, so several App results must be joined with
// commas. The spacing is in seconds, and cdnUrl sits beside the application, not inside it.
std::string Config(const std::string& cdn, int spacing, const std::string& apps) {
    return R"({"data":{"application":{"id":"mirelot","name":"Mirelot","googleId":"com.quenlox.mirelot","spacingLength":)" +
           std::to_string(spacing) + R"(,"crossSale":[)" + apps + R"(]},"cdnUrl":")" + cdn + R"("}})";
}

// The id serves as name and store suffix too, so "alpha" gets the googleId com.studio.alpha.
// Nothing is escaped, and extra lands right after the media list, so it has to begin with a comma.
std::string App(const std::string& id, int weight, const std::string& file, const std::string& size,
                bool enabled = true, const std::string& extra = "") {
    return R"({"id":")" + id + R"(","name":")" + id + R"(","googleId":"com.studio.)" + id + R"(","weight":)" +
           std::to_string(weight) + R"(,"media":[{"filename":")" + file + R"(","imageSize":")" + size +
           R"(","enabled":)" + (enabled ? "true" : "false") + "}]" + extra + "}";
}

const std::string kPortrait = "INTERSTITIAL_PORTRAIT_1536x2048";

class CrossPromoManagerTest : public engine::test::HeadlessTest {
protected:
    // The picture cache lies in a crosspromo folder under the data path, so both the path and the
    // service address are set before any test makes the manager.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Application::SetDataPath(dir.path());
        Settings::Set(Settings::kCrossPromoServiceUrl, server.Url(""));
    }
    // The manager as the start-up makes it, with a full-screen template.
    CrossPromoManager* Make() {
        auto* go = engine::GameObject::Create("CrossPromo");
        auto* manager = go->AddComponent<CrossPromoManager>();
        // Builds a bare item under the given parent. It can be assigned after AddComponent because
        // it is not needed until something is shown.
        manager->fullscreenPortraitTemplate = engine::Templates::Builder([](engine::Transform* parent) {
            auto* item = engine::GameObject::Create("Item", parent);
            item->AddComponent<CrossPromoItem>();
            return item;
        });
        return manager;
    }
    // Picture addresses are the cdn address followed by the app id and the file name, so these
    // routes fit only the apps alpha with a.png and beta with b.png.
    void Serve(const std::string& config) {
        server.On("POST", "/graphql", peers::Reply{200, config});
        server.On("GET", "/cdn/alpha/a.png", peers::Reply{200, Png(), "image/png"});
        server.On("GET", "/cdn/beta/b.png", peers::Reply{200, Png(), "image/png"});
    }
    // Pumps the loop until the placement has an ad ready, and returns false if that does not
    // happen in time. Ready means fetched, not decodable: a broken picture passes here as well.
    bool Prepared(CrossPromoManager* m, Size size) {
        return engine::test::DrainUntil([&] { return m->nextAdSetup.HasNextAdInfo(size); });
    }

    engine::test::ScratchDir dir;
    peers::TestHttpServer server;
};

// The group is written in lower case in the query, while the preference checked in the next test
// stores it capitalised. The inner quotes are escaped because the query is itself a JSON string.
TEST_F(CrossPromoManagerTest, TheQueryIsTheServicesTextByteForByte) {
    EXPECT_EQ(
        CrossPromoManager::QueryBody("com.quenlox.mirelot", CrossPromoManager::AgeGroup::Kid),
        R"({"query": "query { application(googleId: \"com.quenlox.mirelot\", ageCategory: \"kid\") { id name googleId spacingLength crossSale { id name googleId media { filename imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } "})");
}

TEST_F(CrossPromoManagerTest, FetchesStoresAndPreparesThePortraitPicture) {
    Serve(Config(server.Url("/cdn/"), 0, App("alpha", 1, "a.png", kPortrait)));
    auto* m = Make();
    // The age group is part of the query, so giving it here is what sets the fetch going when none
    // is stored.
    m->UpdateAgeGroup(CrossPromoManager::AgeGroup::Adult);
    ASSERT_TRUE(Prepared(m, Size::InterstitialPortrait));
    const auto posts = server.RequestsTo("POST", "/graphql");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, CrossPromoManager::QueryBody("com.quenlox.mirelot", CrossPromoManager::AgeGroup::Adult));
    EXPECT_EQ(posts[0].Header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_TRUE(PlayerPrefs::HasKey(CrossPromoManager::kConfigDataKey));
    EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::kConfigAgeGroupKey, ""), "Adult");
    // Cached pictures lie at crosspromo, then the app id, then the file name.
    EXPECT_TRUE(fs::exists(dir.path() / "crosspromo" / "alpha" / "a.png"));
}

struct CacheCase {
    // Seconds since the stored configuration was saved.
    double age;
    bool fetched;
};

class CrossPromoCacheTest : public CrossPromoManagerTest, public ::testing::WithParamInterface<CacheCase> {};

TEST_P(CrossPromoCacheTest, AStoredConfigIsKeptAnHour) {
    // The served and the stored configuration are the same, so the picture gets prepared either
    // way and only the number of POST requests tells whether the cache was used.
    Serve(Config(server.Url("/cdn/"), 0, App("alpha", 1, "a.png", kPortrait)));
    PlayerPrefs::SetString(CrossPromoManager::kConfigDataKey,
                           Config(server.Url("/cdn/"), 0, App("alpha", 1, "a.png", kPortrait)));
    // The time stamp is kept as text in Unix seconds, written with the engine's culture functions
    // and not as an integer preference.
    PlayerPrefs::SetString(CrossPromoManager::kConfigTimeStampKey,
                           engine::Culture::ToString(CrossPromoManager::UnixNow() - GetParam().age));
    PlayerPrefs::SetString(CrossPromoManager::kConfigAgeGroupKey, "Adult");
    auto* m = Make(); // the stored group: no age gate needed
    ASSERT_TRUE(Prepared(m, Size::InterstitialPortrait));
    EXPECT_EQ(server.RequestsTo("POST", "/graphql").size(), GetParam().fetched ? 1u : 0u);
}

// The limit is 3600 seconds. 3590 leaves ten seconds for a slow run before the entry would really
// expire, while 3601 is past it from the start.
INSTANTIATE_TEST_SUITE_P(Ages, CrossPromoCacheTest, ::testing::Values(CacheCase{3590, false}, CacheCase{3601, true}));

TEST_F(CrossPromoManagerTest, ANewAgeGroupDropsTheStoredConfig) {
    PlayerPrefs::SetString(CrossPromoManager::kConfigDataKey, "{}");
    PlayerPrefs::SetString(CrossPromoManager::kConfigTimeStampKey, "1");
    PlayerPrefs::SetString(CrossPromoManager::kConfigAgeGroupKey, "Kid");
    // With no address, no fetch can store a fresh configuration and hide that the old one was
    // dropped.
    Settings::Set(Settings::kCrossPromoServiceUrl, "");
    auto* m = Make();
    m->UpdateAgeGroup(CrossPromoManager::AgeGroup::Adult);
    EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromoManager::kConfigDataKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromoManager::kConfigTimeStampKey));
    EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::kConfigAgeGroupKey, ""), "Adult");
}

TEST_F(CrossPromoManagerTest, WeightsShareTheDrawsAndInstalledAppsAreSkipped) {
    auto* m = Make();
    auto reply = CrossPromoData::Parse(
        Config("x", 0, App("alpha", 1, "a.png", kPortrait) + "," + App("beta", 3, "b.png", kPortrait)));
    ASSERT_TRUE(reply);
    // Put in directly, so the choice can be tested without a fetch or a server reply.
    m->config = reply->data.application;
    std::map<std::string, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[m->ChooseAppForAd(Size::InterstitialPortrait)->id];
    // The weights 1 and 3 give shares of 1/4 and 3/4. Over 4000 draws the standard deviation of a
    // share is about 0.007, so a margin of 0.04 does not fail by chance in practice.
    EXPECT_NEAR(picks["alpha"] / 4000.0, 0.25, 0.04);
    EXPECT_NEAR(picks["beta"] / 4000.0, 0.75, 0.04);
    // Installed apps are matched by googleId, here the one App builds for beta.
    fakes().apps->SetInstalled("com.studio.beta", true);
    // Were beta still in the draw, fifty picks of alpha in a row would have a chance of 0.25 to
    // the power of 50.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(m->ChooseAppForAd(Size::InterstitialPortrait)->id, "alpha");
    // Neither app has a picture of this size, so the choice comes back empty instead of falling
    // back to another size.
    EXPECT_FALSE(m->ChooseAppForAd(Size::Banner));
}

TEST_F(CrossPromoManagerTest, ADisabledOnlyPictureLeavesThePlacementEmpty) {
    auto* m = Make();
    auto reply = CrossPromoData::Parse(Config("x", 0, App("alpha", 1, "a.png", kPortrait, false)));
    m->config = reply->data.application;
    auto app = m->ChooseAppForAd(Size::InterstitialPortrait);
    // The app is still chosen although its only picture is disabled; it is ChooseMediaBySize that
    // leaves disabled pictures out. A caller therefore has to check both results.
    ASSERT_TRUE(app);
    EXPECT_FALSE(m->ChooseMediaBySize(*app, Size::InterstitialPortrait));
}

// Names from a reply become folders and files: anything that could leave the cache is dropped.
TEST_F(CrossPromoManagerTest, HostileNamesNeverLeaveTheCacheFolder) {
    for (const char* bad : {"../x", "/etc/x", "a/b", "..", ".", ""}) {
        // A bad id drops the whole app, since the id names its folder. A bad file name, tried
        // below, drops only that picture and keeps the app.
        auto asId = CrossPromoData::Parse(Config("x", 0, App(bad, 1, "a.png", kPortrait)));
        ASSERT_TRUE(asId) << bad;
        EXPECT_TRUE(asId->data.application->crossSale.empty()) << bad;
        auto asFile = CrossPromoData::Parse(Config("x", 0, App("alpha", 1, bad, kPortrait)));
        ASSERT_TRUE(asFile);
        EXPECT_TRUE(asFile->data.application->crossSale[0].media.empty()) << bad;
    }
    auto* m = Make();
    // The lookup refuses such a folder name by itself, without relying on the parser having
    // dropped it.
    EXPECT_FALSE(m->CheckIfMediaFileDownloaded("..", "a.png"));
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "a.png"));
}

struct BadReply {
    // Becomes the suffix of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string body;
    int status;
};

class CrossPromoBadReplyTest : public CrossPromoManagerTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(CrossPromoBadReplyTest, NothingIsCachedAndNothingShows) {
    server.On("POST", "/graphql", peers::Reply{GetParam().status, GetParam().body});
    auto* m = Make();
    m->UpdateAgeGroup(CrossPromoManager::AgeGroup::Adult);
    ASSERT_TRUE(server.WaitForRequests(1));
    // Nothing observable happens when a reply is rejected, so there is no condition to wait for.
    // The request has arrived by now, and a fixed time lets the reply come back and be handled.
    engine::test::DrainFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromoManager::kConfigDataKey));
    EXPECT_FALSE(m->ShowFullscreen());
}

// Two of the replies have status 200 and a body that is no JSON at all, one is valid JSON without
// an application, and one fails by its status.
INSTANTIATE_TEST_SUITE_P(Replies, CrossPromoBadReplyTest,
                         ::testing::Values(BadReply{"NotJson", "<html>", 200},
                                           BadReply{"NoApplication", R"({"data":{"cdnUrl":"x"}})", 200},
                                           BadReply{"ServerError", "oops", 500}, BadReply{"Empty", "", 200}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CrossPromoManagerTest, ShowsAfterTheSpacingReportsTheImpressionAndOpensTheStore) {
    server.On("GET", "/impression", peers::Reply{200, "ok"});
    // The spacing of 600 seconds is what the two time stamps below are measured against, and the
    // impression address is spliced in through the extra text.
    Serve(Config(
        server.Url("/cdn/"), 600,
        App("alpha", 1, "a.png", kPortrait, true, R"(,"impressionUrl":")" + server.Url("/impression") + R"(")")));
    auto* m = Make();
    m->UpdateAgeGroup(CrossPromoManager::AgeGroup::Adult);
    ASSERT_TRUE(Prepared(m, Size::InterstitialPortrait));

    // 599 seconds since the last impression is one short of the spacing, so the show is refused;
    // 601 below is past it. Neither uses 600 itself, where the passing of real time could decide
    // the result.
    PlayerPrefs::SetString(CrossPromoManager::kLastImpressionKey,
                           engine::Culture::ToString(CrossPromoManager::UnixNow() - 599));
    EXPECT_FALSE(m->ShowFullscreen());
    PlayerPrefs::SetString(CrossPromoManager::kLastImpressionKey,
                           engine::Culture::ToString(CrossPromoManager::UnixNow() - 601));
    ASSERT_TRUE(m->ShowFullscreen());
    ASSERT_TRUE(server.WaitForRequests(3)); // the config, the picture, the impression
    EXPECT_EQ(server.RequestsTo("GET", "/impression").size(), 1u);
    // The app carries no click address, so the store page is built from its googleId.
    m->fullscreenItem->GoToGame();
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_EQ(engine::Application::OpenedURLs().back(),
              "https://play.google.com/store/apps/details?id=com.studio.alpha");
}

TEST_F(CrossPromoManagerTest, APictureThatDoesNotDecodeIsNotShownNotCountedAndDeleted) {
    // Serve is not used here because it would register a good picture at the same address.
    server.On("POST", "/graphql",
              peers::Reply{200, Config(server.Url("/cdn/"), 0, App("alpha", 1, "a.png", kPortrait))});
    server.On("GET", "/cdn/alpha/a.png", peers::Reply{200, "not a picture", "image/png"});
    auto* m = Make();
    m->UpdateAgeGroup(CrossPromoManager::AgeGroup::Adult);
    ASSERT_TRUE(Prepared(m, Size::InterstitialPortrait));
    // The picture is first decoded when it is to be shown. A failure must leave the impression
    // time unset, or the spacing would begin without an ad having been seen, and it removes the
    // file so that it is not taken from the cache again.
    EXPECT_FALSE(m->ShowFullscreen());
    EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromoManager::kLastImpressionKey));
    EXPECT_FALSE(fs::exists(dir.path() / "crosspromo" / "alpha" / "a.png"));
}

TEST_F(CrossPromoManagerTest, WithoutAnAddressNothingIsAskedAndNothingShows) {
    Settings::Set(Settings::kCrossPromoServiceUrl, "");
    auto* m = Make();
    m->UpdateAgeGroup(CrossPromoManager::AgeGroup::Kid);
    // The test expects silence, so it can only give a stray request a fixed time to appear.
    engine::test::DrainFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(m->ShowFullscreen());
}

// Two kinds of leftover are cleaned: a file the configuration no longer names in the folder of a
// known app, and the whole folder of an app it does not list.
TEST_F(CrossPromoManagerTest, UnusedPicturesAndFoldersAreCleanedAtActivation) {
    fs::create_directories(dir.path() / "crosspromo" / "alpha");
    fs::create_directories(dir.path() / "crosspromo" / "gone");
    std::ofstream(dir.path() / "crosspromo" / "alpha" / "old.png") << "x";
    std::ofstream(dir.path() / "crosspromo" / "gone" / "g.png") << "x";
    Serve(Config(server.Url("/cdn/"), 0, App("alpha", 1, "a.png", kPortrait)));
    auto* m = Make();
    m->UpdateAgeGroup(CrossPromoManager::AgeGroup::Adult);
    // Waiting for the new picture also makes sure the cleaning has had its turn before the folders
    // are checked.
    ASSERT_TRUE(Prepared(m, Size::InterstitialPortrait));
    EXPECT_FALSE(fs::exists(dir.path() / "crosspromo" / "alpha" / "old.png"));
    EXPECT_FALSE(fs::exists(dir.path() / "crosspromo" / "gone"));
}

} // namespace
} // namespace fw
