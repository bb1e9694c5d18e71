// The desktop stand-ins behave like the phone services (ads reward after the countdown, Buy and
// Cancel, refused URL schemes, logged notifications and analytics), and the fakes answer as
// scripted.
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopAds.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopConsent.h"
#include "engine/platform/DesktopDialogs.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/DesktopPurchases.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/HeadlessOverlayPresenter.h"
#include "engine/platform/Platform.h"

#include "support/DrainUntil.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace engine;
using namespace engine::platform;

namespace {

// A service delay the test runs by hand, so waits take no time and their order is visible.
struct ManualDelay {
    // Seconds asked for and the task, in the order of the requests. The seconds are never waited
    // for; they are kept so that a test can compare them.
    std::vector<std::pair<double, std::function<void()>>> waiting;
    ServiceDelay fn() {
        // Captures this, so the ManualDelay has to outlive every service that was given the
        // function and may still call it.
        return [this](double s, std::function<void()> task) { waiting.emplace_back(s, std::move(task)); };
    }
    // Runs tasks until none are left, including those that other tasks ask for on the way. A task
    // that always asked for another delay would keep it from returning.
    void RunAll() {
        while (!waiting.empty()) {
            // The batch is taken out first because a task may append to waiting, which would
            // invalidate a loop running over it.
            auto batch = std::move(waiting);
            // A moved-from vector is valid but its content is unspecified, so it is emptied before
            // tasks add to it.
            waiting.clear();
            for (auto& [s, task] : batch) task();
        }
    }
};

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// search in the tests.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Puts a headless presenter behind Platform. Tests script the user's answers through the presenter
// and run the waits of both the services and the presenter through the one delay.
class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The presenter takes its waits from the same ManualDelay, so an ad's countdown shows up
        // in its list.
        presenter = std::make_shared<HeadlessOverlayPresenter>(delay.fn());
        Platform::SetOverlays(presenter);
    }
    ManualDelay delay;
    std::shared_ptr<HeadlessOverlayPresenter> presenter;
};

TEST_F(DesktopServicesTest, RewardedAdPausesTheGameAndRewardsAfterTheCountdown) {
    DesktopAds ads(delay.fn());
    std::vector<std::string> seen;
    auto init = ads.initSuccess.Subscribe([&] { seen.push_back("init"); });
    ads.SetMetaData("is_child_directed", "false");
    ads.SetPauseGame(true);
    ads.Init("secret-app-key");
    delay.RunAll();
    EXPECT_EQ(seen, std::vector<std::string>{"init"});

    // Handlers are attached before Load and Show, so that no event of the ad can slip past them.
    auto ad = ads.CreateRewardedAd("unit1");
    auto s1 = ad->rewarded.Subscribe([&] { seen.push_back("rewarded"); });
    auto s2 = ad->closed.Subscribe([&] {
        seen.push_back("closed");
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f); // the game runs again by the close
    });
    auto s3 = ad->impressionDataReady.Subscribe([&](const ImpressionData& d) {
        // Show is called without a placement below, so a default name is reported; there is no
        // revenue to go with it.
        seen.push_back("impression:" + d.placement);
        EXPECT_FALSE(d.revenue.has_value());
    });
    EXPECT_FALSE(ad->IsReady());
    ad->Load();
    delay.RunAll();
    ASSERT_TRUE(ad->IsReady());

    ad->Show();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Showing uses up the loaded ad, so it stops being ready at once.
    EXPECT_FALSE(ad->IsReady());
    // The queue is drained before the countdown is looked for; exactly one wait must then be
    // pending, which RunAll ends by hand.
    MainThreadQueue::Drain();
    ASSERT_EQ(delay.waiting.size(), 1u);
    EXPECT_DOUBLE_EQ(delay.waiting[0].first, DesktopAds::kCountdownSeconds);
    delay.RunAll();
    // The reward arrives before the close, and by the close the time scale is back at 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"init", "impression:DefaultRewardedVideo", "rewarded", "closed"}));
}

TEST_F(DesktopServicesTest, ShowingAnAdThatIsNotReadyFailsOnTheMainThread) {
    DesktopAds ads(delay.fn());
    // Never loaded, so Show has nothing to display and must report that through displayFailed.
    auto ad = ads.CreateRewardedAd("unit1");
    std::string failure;
    auto sub = ad->displayFailed.Subscribe([&](const std::string& m) { failure = m; });
    ad->Show();
    EXPECT_TRUE(failure.empty()); // not before the loop drains
    MainThreadQueue::Drain();
    EXPECT_FALSE(failure.empty());
}

TEST_F(DesktopServicesTest, AppKeyIsNeverLogged) {
    // Capturing starts before either service exists, so whatever they log while being built is
    // covered too.
    LogCapture logs;
    DesktopAds ads(delay.fn());
    ads.Init("0123abcd");
    DesktopAttribution attribution;
    attribution.Initialize("api-key-xyz", "secret-xyz");
    EXPECT_FALSE(logs.Contains("0123abcd"));
    EXPECT_FALSE(logs.Contains("api-key-xyz"));
    EXPECT_FALSE(logs.Contains("secret-xyz"));
}

// Turns each store callback into a line of text, so that one list shows which callbacks came, for
// which product and in what order.
struct RecordingListener : IStoreListener {
    std::vector<std::string> events;
    // What ProcessPurchase returns to the store. Complete ends the purchase, while Pending leaves
    // it open until ConfirmPendingPurchase.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    void OnInitialized() override { events.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason r) override {
        events.push_back("initFailed:" + std::string(ToString(r)));
    }
    // Adds the message as a third part, so the text shows which of the two overloads the store
    // called.
    void OnInitializeFailed(InitializationFailureReason r, const std::string& m) override {
        events.push_back("initFailed:" + std::string(ToString(r)) + ":" + m);
    }
    PurchaseProcessingResult ProcessPurchase(const Product& p) override {
        // The receipt mark is added only if the product already has one when the listener is
        // called.
        events.push_back("purchase:" + p.definition.id + (p.hasReceipt ? ":receipt" : ""));
        return answer;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
        events.push_back("failed:" + p.definition.id + ":" + std::string(ToString(r)));
    }
};

TEST_F(DesktopServicesTest, PurchasesComeFromTheCatalogueAndAskBuyOrCancel) {
    auto catalog = DesktopPurchases::ParseCatalog(
        R"([{"id":"pearlpack1","title":"Pack","priceText":"$0.99","currency":"USD","price":0.99},{"title":"no id"}])");
    // The entry without an id is dropped, which leaves one of the two.
    ASSERT_EQ(catalog.size(), 1u);
    DesktopPurchases store(catalog, delay.fn());
    auto listener = std::make_shared<RecordingListener>();
    // The catalogue says pearlpack1 while the game asks with a longer, dotted id. The entry is
    // still found, and the product goes by the full id from then on.
    store.Initialize({{"com.studio.game.pearlpack1"}, {"com.studio.game.unknown"}}, listener);
    delay.RunAll();
    ASSERT_TRUE(store.IsInitialized());
    auto product = store.WithId("com.studio.game.pearlpack1");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(product->metadata.isoCurrencyCode, "USD");
    // An id the catalogue lacks still yields a product object, marked as not for sale, instead of
    // a null result.
    EXPECT_FALSE(store.WithId("com.studio.game.unknown")->availableToPurchase);

    store.InitiatePurchase("com.studio.game.pearlpack1");
    // The waits count all events so far: "initialized" is the first, so the purchase brings the
    // list to two.
    test::DrainUntil([&] { return listener->events.size() >= 2; });
    // From here on the presenter answers Cancel; the purchase before it was accepted by the
    // default answer.
    presenter->buyAnswer = false;
    store.InitiatePurchase("com.studio.game.pearlpack1");
    test::DrainUntil([&] { return listener->events.size() >= 3; });
    store.InitiatePurchase("com.studio.game.unknown");
    test::DrainUntil([&] { return listener->events.size() >= 4; });
    EXPECT_EQ(listener->events, (std::vector<std::string>{
                                    "initialized",
                                    "purchase:com.studio.game.pearlpack1:receipt",
                                    "failed:com.studio.game.pearlpack1:UserCancelled",
                                    "failed:com.studio.game.unknown:ProductUnavailable",
                                }));
}

TEST_F(DesktopServicesTest, PendingPurchaseBlocksTheProductUntilConfirmed) {
    DesktopPurchases store({{"gems1", {}}}, delay.fn());
    auto listener = std::make_shared<RecordingListener>();
    listener->answer = PurchaseProcessingResult::Pending;
    store.Initialize({{"app.gems1"}}, listener);
    delay.RunAll();
    store.InitiatePurchase("app.gems1");
    // Waits for the pending state and not for the recorded event, because the listener records the
    // purchase before it returns the answer that makes it pending.
    test::DrainUntil([&] { return store.IsPending("app.gems1"); });
    store.InitiatePurchase("app.gems1");
    // The three events are "initialized", the first purchase and the refusal of the second.
    test::DrainUntil([&] { return listener->events.size() >= 3; });
    EXPECT_EQ(listener->events.back(), "failed:app.gems1:ExistingPurchasePending");
    store.ConfirmPendingPurchase("app.gems1");
    // Confirming frees the product at once, with no queue to drain.
    EXPECT_FALSE(store.IsPending("app.gems1"));
}

TEST_F(DesktopServicesTest, StoreWithNoKnownProductFailsToInitialiseAndBuyingBeforeIsRefused) {
    DesktopPurchases store({}, delay.fn());
    auto listener = std::make_shared<RecordingListener>();
    store.Initialize({{"app.x"}}, listener);
    // Asked before the delays have run. The request is refused rather than kept for later, and the
    // listener hears of it after the failed initialisation.
    store.InitiatePurchase("app.x");
    delay.RunAll();
    MainThreadQueue::Drain();
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"initFailed:NoProductsAvailable", "failed:app.x:PurchasingUnavailable"}));
}

TEST_F(DesktopServicesTest, ListenerThatIsGoneIsNotCalled) {
    DesktopPurchases store({{"gems1", {}}}, delay.fn());
    auto listener = std::make_shared<RecordingListener>();
    store.Initialize({{"app.gems1"}}, listener);
    listener.reset();
    delay.RunAll(); // would crash or leak a call if the listener were held raw
    // The store completes its initialisation even with nobody left to tell.
    EXPECT_TRUE(store.IsInitialized());
}

TEST_F(DesktopServicesTest, DialogButtonsAreOneToThree) {
    DesktopDialogs dialogs;
    presenter->dialogButton = 5;
    std::vector<int> answers;
    dialogs.ShowDialog("t", "m", {"a", "b", "c", "d"}, [&](int b) { answers.push_back(b); });
    dialogs.ShowDialog("t", "m", {}, [&](int b) { answers.push_back(b); });
    MainThreadQueue::Drain();
    // Of four buttons three are kept, so the scripted press of 5 is brought down to the last
    // index, 2. A dialog given no buttons still answers, with 0.
    EXPECT_EQ(answers, (std::vector<int>{2, 0}));
}

TEST_F(DesktopServicesTest, ConsentFormOnlyWhenRequired) {
    DesktopConsent notRequired(false);
    // A starting text that the callback has to replace, so a callback that never came would show.
    std::string error = "unset";
    notRequired.GatherConsent(false, [&](const std::string& e) { error = e; });
    MainThreadQueue::Drain();
    EXPECT_EQ(error, "");
    EXPECT_EQ(notRequired.status(), ConsentStatus::NotRequired);

    DesktopConsent required(true);
    presenter->consentAnswer = false;
    bool done = false;
    required.GatherConsent(false, [&](const std::string&) { done = true; });
    // Asking alone does not change the status; it moves on only once the queue has delivered the
    // answer.
    EXPECT_EQ(required.status(), ConsentStatus::Required);
    MainThreadQueue::Drain();
    EXPECT_TRUE(done);
    // Obtained means that the question was answered, even with a refusal. The answer itself is in
    // consented().
    EXPECT_EQ(required.status(), ConsentStatus::Obtained);
    EXPECT_FALSE(required.consented());
}

TEST(DesktopNotificationsTest, ListedAndLoggedThenCancelled) {
    test::ScratchDir dir;
    DesktopNotifications notifications(dir / "n.log");
    LocalNotification n;
    n.title = "Mirelot!";
    n.text = "Come back";
    n.channelId = "OTHER_0";
    n.fireTime = DateTime(2025, 5, 1, 10, 0, 0);
    notifications.Schedule(n);
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.scheduled().empty());
    // Read while the service is still alive, so its lines must already have reached the file.
    // Cancelling empties the list but adds to the log, and the schedule line stays.
    std::string log = ReadAll(dir / "n.log");
    EXPECT_NE(log.find("schedule 2025-05-01 10:00:00 [OTHER_0] Mirelot!: Come back"), std::string::npos);
    EXPECT_NE(log.find("cancel all"), std::string::npos);
}

TEST(DesktopNotificationsTest, PermissionIsPendingUntilAnswered) {
    ManualDelay delay;
    DesktopNotifications notifications({}, delay.fn());
    // Scripted before the request is made, and delivered only when the delay runs.
    notifications.permissionAnswer = false;
    auto request = notifications.RequestPermission();
    EXPECT_EQ(request->status, PermissionStatus::Pending);
    delay.RunAll();
    // The caller keeps one request object whose status changes in place, so it can be polled.
    EXPECT_EQ(request->status, PermissionStatus::Denied);
}

TEST(DesktopAnalyticsTest, EventsGoToJsonLinesOnlyWhileEnabled) {
    test::ScratchDir dir;
    DesktopAnalytics analytics(dir / "a.jsonl");
    Json values = Json::object();
    values["DaysAfterFirstLogin"] = 3;
    values["Type"] = "Normal";
    EXPECT_EQ(analytics.CustomEvent("FirstPurchase", values), AnalyticsResult::Ok);
    analytics.SetEnabled(false);
    EXPECT_EQ(analytics.CustomEvent("Other"), AnalyticsResult::AnalyticsDisabled);
    std::string text = ReadAll(dir / "a.jsonl");
    // The file holds one JSON object per line, so the text up to the first line break parses by
    // itself.
    auto line = ParseJson(text.substr(0, text.find('\n')));
    ASSERT_TRUE(line.ok());
    EXPECT_EQ(line.value["event"], "FirstPurchase");
    EXPECT_EQ(line.value["values"]["Type"], "Normal");
    // An event sent while disabled is refused with a result code and leaves no trace in the file.
    EXPECT_EQ(text.find("Other"), std::string::npos);
}

TEST(DesktopUrlOpenerTest, SpawnsXdgOpenWithTheUrlAsOneArgumentForAllowedSchemesOnly) {
    std::vector<std::vector<std::string>> spawned;
    // Records the argument list instead of starting a process, and reports success, so that Open's
    // result depends on the URL alone.
    DesktopUrlOpener opener([&](const std::vector<std::string>& argv) {
        spawned.push_back(argv);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/a?b=c&d=e", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com?subject=Hi%20there", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"--help", false},
        {"https://example.com/ $(rm -rf ~)", false},
        {"https://example.com/\n", false},
        {"https://", false},
        {"", false},
    };
    LogCapture logs;
    for (const auto& c : cases) {
        // Emptied for each case, so the size check counts this URL's calls only.
        spawned.clear();
        EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
        if (c.opens) {
            ASSERT_EQ(spawned.size(), 1u);
            // The URL is passed on unchanged as a single argument, so characters such as & and ?
            // need no quoting.
            EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(spawned.empty()) << c.url;
        }
    }
    // A refusal names the scheme but not the rest of the URL.
    EXPECT_TRUE(logs.Contains("Refused to open a URL of scheme \"file\""));
    EXPECT_FALSE(logs.Contains("/etc/passwd"));
}

TEST(ScreenCaptureTest, AreasAreClampedToTheScreenAndEmptyAreasCaptureNothing) {
    PixelBuffer screen(4, 3);
    // Each pixel stores its own column in red and its row in green, so a cropped pixel tells where
    // it came from.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            screen.At(x, y) = Rgba8{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
    // Bottom-left origin: the bottom row of the screen is its last row.
    auto bottomLeft = IScreenCapture::Crop(screen, Rect(0, 0, 2, 1));
    ASSERT_TRUE(bottomLeft);
    EXPECT_EQ(bottomLeft->width, 2);
    EXPECT_EQ(bottomLeft->height, 1);
    // Column 1 of the crop's only row comes from screen row 2, the last of three, hence red 1 and
    // green 2.
    EXPECT_EQ(bottomLeft->At(1, 0), (Rgba8{1, 2, 0, 255}));
    // The area runs from -10 to 90 both ways and is cut to the 4 by 3 pixels that exist.
    auto clamped = IScreenCapture::Crop(screen, Rect(-10, -10, 100, 100));
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->width, 4);
    EXPECT_EQ(clamped->height, 3);
    EXPECT_FALSE(IScreenCapture::Crop(screen, Rect(1, 1, 0, 2)));
    // Starts at 10, beyond the width of 4, so nothing is left after clamping.
    EXPECT_FALSE(IScreenCapture::Crop(screen, Rect(10, 10, 2, 2)));
    // NaN compares false with every bound, so a plain test for a width of zero or less would let
    // it through.
    EXPECT_FALSE(IScreenCapture::Crop(screen, Rect(0, 0, std::numeric_limits<float>::quiet_NaN(), 2)));
}

// Scripts each fake through the returned set but calls it through Platform, so it also holds that
// both lead to the same object.
TEST(FakesTest, EveryFakeAnswersAsScripted) {
    auto fakes = Platform::UseFakes();

    fakes.ads->SetMetaData("do_not_sell", "true");
    fakes.ads->SetConsent(false);
    fakes.ads->Init("k");
    // The cast is not checked at run time; it relies on the fakes being installed, and is needed
    // to reach ready and FireRewarded.
    auto ad = std::static_pointer_cast<FakeRewardedAd>(Platform::ads()->CreateRewardedAd("u"));
    int rewards = 0;
    auto sub = ad->rewarded.Subscribe([&] { ++rewards; });
    ad->ready = true;
    EXPECT_TRUE(ad->IsReady());
    ad->Show("zone");
    EXPECT_FALSE(ad->IsReady());
    // Show alone gives no reward on a fake ad; the test has to fire it.
    ad->FireRewarded();
    EXPECT_EQ(rewards, 1);
    // Init is recorded without its key, and Show adds nothing to this list.
    EXPECT_EQ(fakes.ads->calls,
              (std::vector<std::string>{"meta:do_not_sell=true", "consent:false", "init", "createRewardedAd:u"}));

    auto listener = std::make_shared<RecordingListener>();
    fakes.purchases->catalog = {FakePurchases::MakeProduct("p1", "Pack", "$1", "USD")};
    Platform::purchases()->Initialize({{"p1"}}, listener);
    fakes.purchases->FireInitialized();
    // Returns what the listener answered, here its default of Complete.
    EXPECT_EQ(fakes.purchases->FirePurchase("p1"), PurchaseProcessingResult::Complete);
    fakes.purchases->FirePurchaseFailed("p1", PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"initialized", "purchase:p1:receipt", "failed:p1:UserCancelled"}));

    fakes.consent->currentStatus = ConsentStatus::Required;
    fakes.consent->statusAfterGather = ConsentStatus::Obtained;
    // Holds the callback back until Finish, so a test can look at the state in between.
    fakes.consent->answerAtOnce = false;
    bool gathered = false;
    Platform::consent()->GatherConsent(false, [&](const std::string&) { gathered = true; });
    EXPECT_FALSE(gathered);
    fakes.consent->Finish();
    EXPECT_TRUE(gathered);
    EXPECT_EQ(Platform::consent()->status(), ConsentStatus::Obtained);

    auto request = Platform::notifications()->RequestPermission();
    fakes.notifications->AnswerPermission(true);
    EXPECT_EQ(request->status, PermissionStatus::Allowed);

    fakes.dialogs->autoPress = 1;
    // No button has index -1, so a press that never came would show.
    int pressed = -1;
    Platform::dialogs()->ShowDialog("t", "m", {"a", "b"}, [&](int b) { pressed = b; });
    // With autoPress set the answer comes inside ShowDialog, with no queue to drain.
    EXPECT_EQ(pressed, 1);

    fakes.apps->SetInstalled("com.other.app", true);
    EXPECT_TRUE(Platform::apps()->IsInstalled("com.other.app"));
    EXPECT_FALSE(Platform::apps()->IsInstalled("com.third.app"));

    EXPECT_FALSE(Platform::urlOpener()->Open("ftp://x"));
    EXPECT_TRUE(Platform::urlOpener()->Open("https://x.org"));
    // The refused ftp address must not appear among the opened ones.
    EXPECT_EQ(fakes.urlOpener->opened, std::vector<std::string>{"https://x.org"});

    fakes.analytics->answer = AnalyticsResult::NotInitialized;
    EXPECT_EQ(Platform::analytics()->CustomEvent("e"), AnalyticsResult::NotInitialized);

    Platform::attribution()->Event("sng_level_achieved", Json{{"sng_attr_level", "3"}});
    // Uses at(), so an event that was not recorded throws instead of reading past the end.
    EXPECT_EQ(fakes.attribution->events.at(0).second["sng_attr_level"], "3");

    Platform::clipboard()->SetText("copied");
    EXPECT_EQ(fakes.clipboard->GetText(), "copied");

    Platform::share()->ShareMedia({"look", "", "", PixelBuffer(2, 2)});
    EXPECT_EQ(fakes.share->shared.size(), 1u);

    std::optional<PixelBuffer> captured;
    Platform::screenCapture()->CaptureScreen([&](std::optional<PixelBuffer> p) { captured = std::move(p); });
    // The fake calls back within CaptureScreen, so the picture is there without a step.
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->width, 4);

    fakes.deviceInfo->id = "abc";
    EXPECT_EQ(Platform::deviceInfo()->uniqueIdentifier(), "abc");
}

} // namespace

namespace {

// Runs the ad on the real loop instead of a ManualDelay, so its waits pass frame by frame.
class HeadlessAdTest : public engine::test::HeadlessTest {};

TEST_F(HeadlessAdTest, CountdownRunsInLoopTimeWhileTheGameIsPaused) {
    DesktopAds ads; // the defaults of a headless run: loop-time waits, the headless presenter
    ads.SetPauseGame(true);
    auto ad = ads.CreateRewardedAd("unit");
    int rewarded = 0, closed = 0;
    auto s1 = ad->rewarded.Subscribe([&] { ++rewarded; });
    auto s2 = ad->closed.Subscribe([&] { ++closed; });
    ad->Load();
    // The extra 0.05 s is three frames of 1/60 s, enough to be past the load time despite
    // rounding.
    StepSeconds(DesktopAds::kLoadSeconds + 0.05);
    ASSERT_TRUE(ad->IsReady());
    ad->Show();
    // Stops 0.1 s short of the end; the later 0.2 s goes as far past it. The time scale is 0 all
    // the while, so a wait counted in game time would never finish.
    StepSeconds(DesktopAds::kCountdownSeconds - 0.1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    StepSeconds(0.2);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

} // namespace
