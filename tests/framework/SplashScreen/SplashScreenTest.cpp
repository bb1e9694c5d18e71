/*
 * Runs the whole splash sequence in a headless engine, from the first frame until the splash
 * object is gone, and checks the order of screens, the stored keys and the timing. Templates, the
 * consent fake and the promotion fake append to one shared list as the sequence reaches them,
 * which gives the observed order. The Row table varies the player's situation, and RunToEnd()
 * answers the notice and the age gate on the player's behalf. The timing tests reuse the same
 * fixture but step to a chosen moment and look at the state there. Setup data and preferences must
 * be in place before frames run.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "framework/CrossPromo/CrossPromotion.h"
#include "framework/SplashScreen/AgeGateNumpad.h"
#include "framework/SplashScreen/BasicSetupData.h"
#include "framework/SplashScreen/GDPRPopUp.h"
#include "framework/SplashScreen/SplashScreenController.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using engine::PlayerPrefs;
using Screens = std::vector<std::string>;

// What the test saw, in order: "notice", "agegate", "consent", "ad".
Screens* g_screens = nullptr;

// Answers inside the call, so the consent step does not hold up the sequence. The timing test that
// needs a delayed answer puts the platform fake back instead.
class RecordingConsent : public engine::platform::IConsent {
public:
    engine::platform::ConsentStatus status() override { return engine::platform::ConsentStatus::NotRequired; }
    void GatherConsent(bool debugMode, Done done) override {
        EXPECT_FALSE(debugMode);
        if (g_screens) g_screens->push_back("consent");
        done("");
    }
    void ShowPrivacyOptionsForm(Done done) override { done(""); }
};

// Shows an ad as a child of the parent when asked, if `show`.
class FakeCrossPromotion : public fw::ICrossPromotion {
public:
    bool show = false;
    engine::Handle<engine::GameObject> ad;
    bool ShowFullscreen(engine::Transform* parent) override {
        // The request is recorded before the decision to show, so "ad" in the list means that the
        // sequence asked for one, not that one appeared.
        if (g_screens) g_screens->push_back("ad");
        if (!show || parent == nullptr) return false;
        ad = engine::GameObject::Create("Ad", parent);
        return true;
    }
    void UpdateAgeGroup(fw::AgeGroup) override {}
};

// Recording happens when the template is built, so the list tells when the sequence created the
// notice. The children start hidden, leaving the notice itself to choose one.
engine::GameObject* BuildNotice(engine::Transform* parent) {
    if (g_screens) g_screens->push_back("notice");
    auto* go = engine::GameObject::Create("GDPR", parent);
    auto* notice = go->AddComponent<fw::GDPRPopUp>();
    // Loops over the addresses of the two fields, so that the assignment fills the notice's own
    // members and not copies.
    for (auto* child : {&notice->GDPRChildPortrait, &notice->GDPRChildLandscape}) {
        *child = engine::GameObject::Create("Child", go->transform());
        (*child)->SetActive(false);
    }
    return go;
}

// The gate is handed back inactive with its label and buttons already assigned, unlike the notice,
// which is returned active. Keys are added in digit order because RunToEnd() uses the digit as the
// index.
engine::GameObject* BuildAgeGate(engine::Transform* parent) {
    if (g_screens) g_screens->push_back("agegate");
    auto* go = engine::GameObject::Create("AgeGate", parent);
    go->SetActive(false);
    auto* gate = go->AddComponent<fw::AgeGateNumpad>();
    gate->ageText = engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
    for (int d = 0; d <= 9; ++d) {
        auto* b = engine::GameObject::Create("Key" + std::to_string(d), go->transform());
        gate->numPadButtons.emplace_back(b->AddComponent<engine::Button>());
        engine::GameObject::Create("Digit", b->transform())->AddComponent<engine::Text>()->text = std::to_string(d);
    }
    gate->backButton = engine::GameObject::Create("Back", go->transform())->AddComponent<engine::Button>();
    gate->okButton = engine::GameObject::Create("Ok", go->transform())->AddComponent<engine::Button>();
    return go;
}

// The fields up to typedAge describe the player before launch; the rest is what the run must leave
// behind. A typedAge of 0 marks rows where no age gate is expected.
struct Row {
    const char* name;
    double utcHours;
    int noticeSeen; // -1: key absent
    int storedAge;  // -1: key absent
    bool generalAudience;
    int sessions;         // -1: key absent
    int tutorialFinished; // -1: key absent
    int typedAge;         // what the player types at the age gate
    Screens screens;
    int ageAfter;
    int sessionsAfter;
    const char* userType;
    std::vector<std::string> attribution;
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class SplashScreenTest : public engine::test::HeadlessTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fakes = engine::platform::Platform::UseFakes();
        // Must follow UseFakes(), which supplies a consent fake of its own that this one replaces.
        engine::platform::Platform::SetConsent(std::make_shared<RecordingConsent>());
        promo = std::make_shared<FakeCrossPromotion>();
        fw::CrossPromotion::Set(promo);
        g_screens = &screens;
        data = std::make_shared<fw::BasicSetupData>();
        data->GDPR = engine::Template("Popups/TestNotice");
        data->NumericAgeGate = engine::Template("Popups/TestAgeGate");
        // The registry and the fixture share one data object, so a test can still change a field
        // through data before it creates the splash.
        engine::Resources::Register<fw::BasicSetupData>(fw::BasicSetupData::assetPath, data);
        engine::Templates::Register("Popups/TestNotice", BuildNotice);
        engine::Templates::Register("Popups/TestAgeGate", BuildAgeGate);
        // The root object exists only after the scene has been activated, so finding "MainRoot" is
        // how the tests detect that moment.
        engine::SceneManager::RegisterScene("TestMain", 1,
                                            [](engine::Scene&) { engine::GameObject::Create("MainRoot"); });
    }
    void TearDown() override {
        // The list is a member of the fixture, so the global pointer must be cleared before the
        // fixture is destroyed.
        g_screens = nullptr;
        engine::Resources::Unregister(fw::BasicSetupData::assetPath);
        engine::Templates::Unregister("Popups/TestNotice");
        engine::Templates::Unregister("Popups/TestAgeGate");
        HeadlessTest::TearDown();
    }

    fw::SplashScreenController* MakeSplash() {
        auto* go = engine::GameObject::Create("Splash");
        auto* splash = go->AddComponent<fw::SplashScreenController>();
        // The animation canvas is a root object rather than a child of the splash. It can
        // therefore be destroyed while the sequence carries on, which the six second test checks.
        canvas = engine::GameObject::Create("CanvasAnimation");
        splash->canvasAnimation = canvas;
        splash->splashAnimation = engine::GameObject::Create("Animation", canvas->transform());
        splash->progressBar = engine::GameObject::Create("Bar", go->transform())->AddComponent<engine::Image>();
        splash->gameSplashImage =
            engine::GameObject::Create("Cover", go->transform())->AddComponent<engine::CanvasGroup>();
        splash->QLLogo = engine::GameObject::Create("Logo", go->transform());
        splash->fullscreenpopup = engine::GameObject::Create("Fullscreen", go->transform())->transform();
        return splash;
    }

    // Runs the sequence to its end, answering the notice and the age gate as a player would.
    bool RunToEnd(fw::SplashScreenController* splash, int typedAge, int maxFrames = 3000) {
        // The splash object disappears when the sequence is over, so a dead handle is the signal
        // for the end. Running out of frames first makes the function return false.
        engine::Handle<fw::SplashScreenController> h(splash);
        return StepUntil(
            [&] {
                // A notice that was already accepted is no longer on, so it is not accepted again
                // while its object lingers.
                if (auto* notice = engine::FindObjectOfType<fw::GDPRPopUp>(); notice && notice->IsGDPROn())
                    notice->AcceptAndKill();
                if (auto* gate = engine::FindObjectOfType<fw::AgeGateNumpad>()) {
                    // Types the age digit by digit: 14 presses key 1 and then key 4.
                    for (char c : std::to_string(typedAge)) gate->numPadButtons[c - '0']->Press();
                    gate->okButton->Press();
                }
                return !h;
            },
            maxFrames);
    }

    static void SetOrDelete(const char* key, int value) {
        // A negative value writes nothing, so an absent key depends on the test starting with
        // empty preferences.
        if (value >= 0) PlayerPrefs::SetInt(key, value);
    }

    engine::platform::Platform::Fakes fakes;
    std::shared_ptr<FakeCrossPromotion> promo;
    std::shared_ptr<fw::BasicSetupData> data;
    engine::Handle<engine::GameObject> canvas;
    Screens screens;
};

TEST_P(SplashScreenTest, StepsInOrderAndKeysAfter) {
    const Row& row = GetParam();
    fakes.deviceClock->SetUtcOffset(engine::TimeSpan::FromHours(row.utcHours));
    data->isGlobalAudience = row.generalAudience;
    SetOrDelete("HasShownGDPR", row.noticeSeen);
    SetOrDelete("PlayerAge", row.storedAge);
    SetOrDelete("MySessions", row.sessions);
    SetOrDelete("TutorialFinished", row.tutorialFinished);

    auto* splash = MakeSplash();
    ASSERT_TRUE(RunToEnd(splash, row.typedAge));

    EXPECT_EQ(screens, row.screens);
    // The default of 999 matches no row, so a missing age fails the check. The session count
    // defaults to 1, which is why rows without a stored count expect 2 afterwards.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", 999), row.ageAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("MySessions", 1), row.sessionsAfter);
    EXPECT_EQ(PlayerPrefs::GetString("UserType"), row.userType);
    std::vector<std::string> tracking;
    // Keeps just the tracking decisions and drops calls such as "initialize". An age typed at the
    // gate gives two entries, one from accepting it and one from the sequence; a stored age gives
    // one.
    for (const auto& c : fakes.attribution->calls)
        if (c == "stop" || c == "resume") tracking.push_back(c);
    EXPECT_EQ(tracking, row.attribution);
    EXPECT_TRUE(fakes.attribution->initialized);
    EXPECT_NE(engine::GameObject::Find("MainRoot"), nullptr) << "the main scene was activated";
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << "the splash scene was merged into it";
}

// The notice and "EU" belong to offsets from -2 to 3 hours, with the fraction dropped towards
// zero: 3.5 counts as 3 and -2.5 as -2, both inside, while 4 and -3 are outside. An ad is due when
// the stored session count divides by three and the tutorial is finished, so 3 asks for one and 4
// does not; 2147483647 leaves a remainder of 1. Minors skip the consent step. A general audience
// run without an age stores 36 and shows no gate.
INSTANTIATE_TEST_SUITE_P(
    Sequence, SplashScreenTest,
    ::testing::Values(
        Row{"FirstLaunchInBand",
            3,
            -1,
            -1,
            false,
            -1,
            -1,
            30,
            {"notice", "agegate", "consent"},
            30,
            2,
            "EU",
            {"resume", "resume"}},
        Row{"OutOfBandEast", 4, -1, 25, false, 2, 0, 0, {"consent"}, 25, 3, "WW", {"resume"}},
        Row{"OutOfBandWest", -3, -1, -1, false, -1, -1, 40, {"agegate", "consent"}, 40, 2, "WW", {"resume", "resume"}},
        Row{"WestEdgeOfBand", -2, 0, 20, false, -1, -1, 0, {"notice", "consent"}, 20, 2, "EU", {"resume"}},
        Row{"HalfHourPastBand", 3.5, -1, 20, false, -1, -1, 0, {"notice", "consent"}, 20, 2, "EU", {"resume"}},
        Row{"HalfHourWestOfEdge", -2.5, -1, 20, false, -1, -1, 0, {"notice", "consent"}, 20, 2, "EU", {"resume"}},
        Row{"NoticeAlreadySeen", 1, 1, 20, false, -1, -1, 0, {"consent"}, 20, 2, "EU", {"resume"}},
        Row{"GeneralAudienceFirstRun", 0, 1, -1, true, -1, -1, 0, {"consent"}, 36, 2, "EU", {"resume"}},
        Row{"MinorSkipsConsent", 8, -1, 12, false, -1, -1, 0, {}, 12, 2, "WW", {"stop"}},
        Row{"TypedMinor", 8, -1, -1, false, -1, -1, 14, {"agegate"}, 14, 2, "WW", {"stop", "stop"}},
        Row{"AdDueOnThirdLaunch", 8, -1, 30, false, 3, 1, 0, {"consent", "ad"}, 30, 4, "WW", {"resume"}},
        Row{"NoAdBeforeTutorial", 8, -1, 30, false, 3, 0, 0, {"consent"}, 30, 4, "WW", {"resume"}},
        Row{"NoAdOffTheThird", 8, -1, 30, false, 4, 1, 0, {"consent"}, 30, 5, "WW", {"resume"}},
        // The launch counter holds at the int limit instead of wrapping.
        Row{"SessionsHoldAtTheLimit",
            8,
            -1,
            30,
            false,
            2147483647,
            1,
            0,
            {"consent"},
            30,
            2147483647,
            "WW",
            {"resume"}}),
    [](const ::testing::TestParamInfo<Row>& p) { return std::string(p.param.name); });

// Runs each test once on the same fixture. There is no Row here, so GetParam() must not be called.
class SplashScreenTimingTest : public SplashScreenTest {};

TEST_F(SplashScreenTimingTest, AnimationIsCutAtSixSeconds) {
    PlayerPrefs::SetInt("PlayerAge", 30);
    // Eight hours lies outside the notice band and the age is already stored, so no screen waits
    // for input and the measured time belongs to the animation.
    fakes.deviceClock->SetUtcOffset(engine::TimeSpan::FromHours(8));
    auto* splash = MakeSplash();
    engine::Handle<engine::GameObject> animation = splash->splashAnimation;
    ASSERT_TRUE(StepUntil([&] { return !animation; }, 1000));
    EXPECT_NEAR(engine::Time::time(), 6.0, 0.1);
    EXPECT_FALSE(canvas);
    // The splash is still alive here, and its bar must not have passed 30 percent when the
    // animation is cut.
    EXPECT_LE(splash->progressBar->fillAmount, 0.3f);
}

TEST_F(SplashScreenTimingTest, HoldsHalfASecondAfterTheAdCloses) {
    PlayerPrefs::SetInt("PlayerAge", 30);
    // Six divides by three and the tutorial is finished, so an ad is due; show makes the fake
    // really create it.
    PlayerPrefs::SetInt("MySessions", 6);
    PlayerPrefs::SetInt("TutorialFinished", 1);
    fakes.deviceClock->SetUtcOffset(engine::TimeSpan::FromHours(8));
    promo->show = true;
    int startLoading = 0;
    auto sub = fw::SplashScreenController::OnStartLoading.Subscribe([&] { ++startLoading; });
    auto* splash = MakeSplash();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(promo->ad); }, 1500));
    StepSeconds(2);
    EXPECT_EQ(engine::GameObject::Find("MainRoot"), nullptr) << "held while the ad shows";
    // Hiding the ad counts as closing it; the object itself is not destroyed.
    promo->ad->SetActive(false);
    float closed = engine::Time::time();
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("MainRoot") != nullptr; }, 600));
    float held = engine::Time::time() - closed;
    // Seen within 0.3 s of closing, then held until 0.5 s after that.
    EXPECT_GT(held, 0.45f);
    // At worst the close is noticed after 0.3 s and held for another 0.5 s, 0.8 s together, which
    // leaves 0.2 s to spare. The lower bound sits just under the 0.5 s hold.
    EXPECT_LT(held, 1.0f);
    EXPECT_EQ(startLoading, 1);
    engine::Handle<fw::SplashScreenController> h(splash);
    ASSERT_TRUE(StepUntil([&] { return !h; }, 600));
    EXPECT_EQ(PlayerPrefs::GetInt("MySessions"), 7);
}

TEST_F(SplashScreenTimingTest, SceneAsImageActivatesTheMainSceneBeforeTheConsentStepEnds) {
    data->sceneAsImage = true;
    fakes.deviceClock->SetUtcOffset(engine::TimeSpan::FromHours(8));
    PlayerPrefs::SetInt("PlayerAge", 30);
    // Consent now stays open until Finish() is called. The platform fake has to be installed again
    // because SetUp() replaced it with one that answers immediately.
    fakes.consent->answerAtOnce = false;
    engine::platform::Platform::SetConsent(fakes.consent);
    auto* splash = MakeSplash();
    splash->gameSplashBackground =
        engine::GameObject::Create("Background", splash->transform())->AddComponent<engine::Image>();
    ASSERT_TRUE(StepUntil([&] { return fakes.consent->gatherCount == 1; }, 1000));
    Step(5);
    EXPECT_NE(engine::GameObject::Find("MainRoot"), nullptr);
    EXPECT_FALSE(splash->gameSplashBackground->gameObject()->activeSelf());
    engine::Handle<fw::SplashScreenController> h(splash);
    // The main scene is already active, yet the splash must survive these three seconds, because
    // the consent step still holds the end of the sequence.
    StepSeconds(3);
    EXPECT_TRUE(h) << "still waiting for the consent step";
    fakes.consent->Finish();
    EXPECT_TRUE(StepUntil([&] { return !h; }, 600));
}

TEST_F(SplashScreenTimingTest, MissingSetupDataStopsTheSequence) {
    engine::Resources::Unregister(fw::BasicSetupData::assetPath);
    // Removing the registered data is not enough if it could be loaded from disk, so the assets
    // root also points to a folder that does not exist. It is reset before the checks.
    engine::Resources::SetAssetsRoot("/nonexistent-assets");
    engine::LogCapture logs;
    auto* splash = MakeSplash();
    Step(10);
    engine::Resources::SetAssetsRoot("");
    EXPECT_TRUE(logs.Contains("SplashImageData not found in Resources/BasicPackage"));
    EXPECT_NE(engine::Handle<fw::SplashScreenController>(splash), nullptr);
    // The default equals the expected value, so this passes when the key was not written. A
    // sequence that had run to its end would have stored 2.
    EXPECT_EQ(PlayerPrefs::GetInt("MySessions", 1), 1);
}

} // namespace
