// The code field against local stand-ins for the rewards service and the QA service.
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include "framework/Core/Settings.h"
#include "framework/Http/PasswordController.h"
#include "framework/Net/HttpRequestCore.h"

#include "peers/ClosedPort.h"
#include "peers/TestHttpServer.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::PlayerPrefs;
using peers::ClosedPort;
using peers::Reply;

// The game's side: records what it is asked to credit.
class RecordingPasswordController : public fw::PasswordController {
public:
    // Running sums and not flags, so a reward credited twice shows up as a doubled amount.
    int gems = 0, coins = 0, everything = 0;
    void GiveGems(const fw::RewardResponseData& b) override { gems += b.quantity; }
    void GiveCoins(const fw::RewardResponseData& b) override { coins += b.quantity; }
    void GiveEverythingCheat() override { ++everything; }
};

// Builds a successful reply with the bundles put in as raw JSON. The game name matters: a reply
// for another product is refused.
std::string RewardReply(const std::string& bundles, const std::string& game = "Mirelot") {
    return R"({"success":1,"reply":"Enjoy!","message":"","game":")" + game + R"(","bundles":[)" + bundles + "]}";
}

class CodeRedemptionTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fakes = engine::platform::Platform::UseFakes();
        fw::Settings::Set(fw::Settings::kRewardsUrl, rewards.Url("/api/claimV2/"));
        fw::Settings::Set(fw::Settings::kQaServiceUrl, qa.Url("/api/v2/cheats"));
        // A static hook that captures this fixture, so TearDown has to clear it before the fixture
        // is gone.
        fw::HttpPasswordRequest::cheatRunner = [this](const std::string& json, const std::string& cheat) {
            ran.emplace_back(json, cheat);
        };
        engine::GameObject::Create("Http")->AddComponent<fw::HttpRequestCore>();
        auto* go = engine::GameObject::Create("CodeField");
        // Kept inactive while it is put together, so that the controller does not start before its
        // input field and button are set. Activating it and stepping once then starts it complete.
        go->SetActive(false);
        field = go->AddComponent<RecordingPasswordController>();
        field->_inputField = engine::GameObject::Create("Input", go->transform())->AddComponent<engine::InputField>();
        field->_acceptButton = engine::GameObject::Create("Accept", go->transform())->AddComponent<engine::Button>();
        go->SetActive(true);
        Step();
    }
    void TearDown() override {
        fw::HttpPasswordRequest::cheatRunner = nullptr;
        HeadlessTest::TearDown();
    }

    // Types a code, presses accept and steps (a little real time a frame) until the field shows
    // something else than the code, or `frames` run out.
    void Redeem(const std::string& text, int frames = 300) {
        field->SetInputText(text);
        field->_acceptButton->Press();
        // The result is not checked here. If the frames run out, the field still shows the code
        // and the caller's own expectation on the text fails.
        StepUntil(
            [&] {
                // Game time is simulated but the servers answer in real time, so each frame sleeps
                // a little; 300 frames leave a reply at least 0.6 s to arrive.
                std::this_thread::sleep_for(2ms);
                return field->inputText() != text;
            },
            frames);
    }
    // Lets the guard and the busy flag pass.
    void Settle() { StepSeconds(2.1); }

    engine::platform::Platform::Fakes fakes;
    peers::TestHttpServer rewards;
    peers::TestHttpServer qa;
    RecordingPasswordController* field = nullptr;
    // The JSON and code pairs handed to the cheat runner, in order of arrival.
    std::vector<std::pair<std::string, std::string>> ran;
};

TEST_F(CodeRedemptionTest, SplitsCodesAndCleansParameters) {
    struct Case {
        const char* text;
        const char* code;
        const char* parameter;
        const char* clean;
    };
    // The code ends at the first white space, and the parameter is then taken as it stands up to a
    // line break; cleaning removes its spaces and quotes. A character that a code may not hold,
    // such as the dot in "a.b c", leaves the whole text unsplit. The accented letter's literal is
    // cut in two because the C of "Code" is a hex digit and would be read as part of the escape
    // before it.
    const Case cases[] = {
        {"abc 1,2", "abc", "1,2", "1,2"},
        {"abc", "abc", "", ""},
        {"a@b_c-1   x ,  y ", "a@b_c-1", "x ,  y ", "x,y"},
        {"\xC3\xB1"
         "Code p",
         "\xC3\xB1"
         "Code",
         "p", "p"},
        {"a.b c", "a.b c", "", ""},
        {"abc \"1,2\",3\nnext", "abc", "\"1,2\",3", "1,2,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto [code, parameter] = fw::HttpPasswordRequest::SplitCode(c.text);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(parameter, c.parameter);
        EXPECT_EQ(fw::HttpPasswordRequest::CleanParameters(parameter), c.clean);
    }
}

// Uses no fixture, since the check is a static function on plain text.
TEST(MailAddressTest, Addresses) {
    struct Case {
        const char* text;
        bool valid;
    };
    // A quoted name may hold spaces and escaped quotes but no bare one. Unquoted, a dot may not
    // come first, last or twice in a row. The domain needs a dot, no label starting with a hyphen,
    // and an ending of more than one character without digits.
    const Case cases[] = {
        {"tester@studio.com", true},
        {"First.Last@Mail.Example.ORG", true},
        {"a+b@x1.io", true},
        {"\"john doe\"@mail.com", true},
        {"\"a\\\"b\"@mail.com", true},
        {".a@mail.com", false},
        {"a.@mail.com", false},
        {"a..b@mail.com", false},
        {"a@mail", false},
        {"a@-mail.com", false},
        {"a@mail.c", false},
        {"a@mail.c0m", false},
        {"a b@mail.com", false},
        {"\"a\"b\"@mail.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::HttpPasswordRequest::IsValidEmail(c.text), c.valid) << c.text;
}

TEST_F(CodeRedemptionTest, UnknownRewardGoesToTheQaServiceWithItsFields) {
    // Success 0 means the rewards service does not know the code, which is what passes it on to
    // the QA service.
    rewards.On("POST", "/api/claimV2/", Reply{200, R"({"success":0,"reply":"","bundles":[]})"});
    // The route is given decoded; the encoded form is checked on the raw target further down.
    qa.On("GET", "/api/v2/cheats/game/redeem/a@b",
          Reply{200, R"({"success":1,"code":0,"message":"","insertId":0,"bundle":{"json":"{}"}})"});
    PlayerPrefs::SetInt("dUIToServer", 1);
    // The number stored for this code is what the request sends as lrc, so the 2 has to come back
    // in the query below.
    PlayerPrefs::SetString("CEMS", R"({"a@b":2})");
    int successes = 0;
    auto sub = fw::HttpPasswordRequest::OnSuccessCheat.Subscribe([&](const fw::RewardResponse* r) {
        // A cheat from the QA service has no rewards reply to hand over, so listeners must be
        // ready for null.
        EXPECT_EQ(r, nullptr);
        ++successes;
    });
    // Capitals and a space in the parameter are typed on purpose: the code must go out as a@b and
    // the parameter as 1,2.
    field->SetInputText("A@B 1, 2");
    field->_acceptButton->Press();
    ASSERT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(2ms);
            return !ran.empty();
        },
        600));

    auto posted = rewards.RequestsTo("POST", "/api/claimV2/");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].form, (std::vector<engine::HttpField>{{"uuid", fakes.deviceInfo->id}, {"reward", "a@b"}}))
        << "the code goes out lower-cased and encoded once";
    auto redeemed = qa.Requests();
    ASSERT_EQ(redeemed.size(), 1u);
    // The raw target is cut at the question mark to see the encoding itself: %40 means encoded
    // once, whereas twice would give %2540.
    EXPECT_EQ(redeemed[0].target.substr(0, redeemed[0].target.find('?')), "/api/v2/cheats/game/redeem/a%40b");
    EXPECT_EQ(redeemed[0].query, (std::vector<engine::HttpField>{{"dui", fakes.deviceInfo->id},
                                                                 {"bundleName", engine::Application::identifier()},
                                                                 {"version", engine::Application::version()},
                                                                 {"lrc", "2"},
                                                                 {"params", "1,2"}}));
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, std::string>>{{"{}", "a@b"}}));
    EXPECT_EQ(successes, 1);
}

TEST_F(CodeRedemptionTest, RewardIsPaidOnceAndRecorded) {
    // The types are matched without regard to case, as gems and COINS show, and the unknown HATS
    // is skipped without holding back the others.
    rewards.On(
        "POST", "/api/claimV2/",
        Reply{200, RewardReply(R"({"reply":"","quantity":50,"reward_type":"gems","reward_name":""},)"
                               R"({"quantity":100,"reward_type":"COINS"},{"quantity":5,"reward_type":"HATS"})")});
    // Both entries contain "gift", so a plain search in the list would wrongly take the code as
    // used.
    PlayerPrefs::SetString("CodesUsed", "xgift,gift2,");
    Redeem("Gift");
    EXPECT_EQ(field->inputText(), "Enjoy!");
    EXPECT_EQ(field->gems, 50);
    EXPECT_EQ(field->coins, 100);
    EXPECT_EQ(PlayerPrefs::GetString("CodesUsed"), "xgift,gift2,gift,") << "used codes match exactly";
    EXPECT_FALSE(field->isCheatBeingProcessed);

    // Without this wait the guard would drop the second press, and the refusal below would not
    // come from the list of used codes.
    Settle();
    // Typed in lower case this time: the list holds lower-cased codes, so it matches the "Gift"
    // paid above. The QA service is not asked about a used code.
    Redeem("gift");
    EXPECT_EQ(field->inputText(), "u.u");
    EXPECT_EQ(field->gems, 50);
    EXPECT_TRUE(qa.Requests().empty());
}

TEST_F(CodeRedemptionTest, BundlesByKind) {
    struct Case {
        const char* bundles;
        int gems;
        int age; // -1: untouched
    };
    // An age is brought into the range 1 to 65, so 0 becomes 1 and 70 becomes 65. Gems outside 1
    // to 1000000 are refused instead of clamped. For the age row with 4294967326, cutting to 32
    // bits would leave 30, a believable age, which is why it must be refused before any narrowing.
    const Case cases[] = {
        {R"({"quantity":0,"reward_type":"AGEGATE"})", 0, 1},
        {R"({"quantity":70,"reward_type":"agegate"})", 0, 65},
        {R"({"quantity":30,"reward_type":"AGEGATE"})", 0, 30},
        {R"({"quantity":0,"reward_type":"GEMS"})", 0, -1},
        {R"({"quantity":2000000,"reward_type":"GEMS"})", 0, -1},
        {R"({"quantity":7})", 0, -1},
        // Quantities that do not fit an int are refused whole, never wrapped (to 100, say).
        {R"({"quantity":4294967396,"reward_type":"GEMS"})", 0, -1},
        {R"({"quantity":-4294967196,"reward_type":"GEMS"})", 0, -1},
        {R"({"quantity":1e10,"reward_type":"GEMS"})", 0, -1},
        {R"({"quantity":50.5,"reward_type":"GEMS"})", 0, -1},
        {R"({"quantity":"50","reward_type":"GEMS"})", 0, -1},
        {R"({"quantity":4294967326,"reward_type":"AGEGATE"})", 0, -1},
        {R"({"quantity":1000000,"reward_type":"GEMS"})", 1000000, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundles);
        // Ages from earlier rows have to go, or the -1 that stands for untouched could not be told
        // from a leftover.
        PlayerPrefs::DeleteKey("PlayerAge");
        field->gems = 0;
        rewards.On("POST", "/api/claimV2/", Reply{200, RewardReply(c.bundles)});
        // Each row needs a fresh code, because a code that has paid is refused the next time.
        Redeem("code" + std::to_string(n++));
        // The reply text is shown even if the bundle was refused; only the credit is withheld.
        EXPECT_EQ(field->inputText(), "Enjoy!");
        EXPECT_EQ(field->gems, c.gems);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", -1), c.age);
        Settle();
    }
}

TEST_F(CodeRedemptionTest, RepliesThatDoNotPay) {
    struct Case {
        const char* name;
        Reply rewardsReply;
        // Left empty where the QA service must not be reached.
        std::optional<Reply> qaReply;
        const char* shown;
        bool qaAsked;
    };
    // Only an understood reply without success leads on to the QA service. A reply for another
    // game or an error status ends there, even if it carries a payable bundle, and a QA success
    // must be exactly 1.
    const Case cases[] = {
        {"other product",
         Reply{200, RewardReply(R"({"quantity":5,"reward_type":"GEMS"})", "OtherGame")},
         {},
         "u.u",
         false},
        {"qa refuses", Reply{200, "{}"}, Reply{200, R"({"success":0,"message":"no"})"}, "WRONG CODE!", true},
        {"qa success other than 1", Reply{200, "{}"}, Reply{200, R"({"success":2,"bundle":{"json":"{}"}})"},
         "WRONG CODE!", true},
        {"rewards status 500",
         Reply{500, RewardReply(R"({"quantity":5,"reward_type":"GEMS"})")},
         {},
         "try later",
         false},
        {"rewards status 404", Reply{404, "{}"}, {}, "try later", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rewards.On("POST", "/api/claimV2/", c.rewardsReply);
        if (c.qaReply) qa.On("GET", "/api/v2/cheats/game/redeem/nope", *c.qaReply);
        // Requests from earlier rows would otherwise count as this row's.
        qa.ClearRequests();
        // The same code can serve every row because a code that did not pay is not recorded as
        // used; if it were, the later rows would show "u.u".
        Redeem("nope");
        EXPECT_EQ(field->inputText(), c.shown);
        EXPECT_EQ(!qa.Requests().empty(), c.qaAsked);
        EXPECT_EQ(field->gems, 0);
        EXPECT_TRUE(ran.empty());
        Settle();
    }
}

TEST_F(CodeRedemptionTest, TransportErrorIsReportedAndNotPassedOn) {
    // Nothing listens on this port, so the connection itself fails, unlike the error statuses
    // above, which are real replies.
    fw::Settings::Set(fw::Settings::kRewardsUrl, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/api/claimV2/");
    int errors = 0;
    field->OnRequestError.AddListener([&] { ++errors; });
    Redeem("gift");
    EXPECT_EQ(field->inputText(), "try later");
    EXPECT_TRUE(qa.Requests().empty());
    // An error frees the field at once, without waiting for the time-out.
    EXPECT_FALSE(field->isCheatBeingProcessed);
}

TEST_F(CodeRedemptionTest, PressGuardAndBusyFlag) {
    // The delay is real time while StepSeconds runs simulated time, so the flag's time-out passes
    // here long before the reply.
    rewards.On("POST", "/api/claimV2/", Reply::Delayed(3000ms, Reply{200, "{}"}));
    field->SetInputText("slow");
    field->_acceptButton->Press();
    StepSeconds(0.3);
    // At 0.3 s the half-second guard drops this press. The next one, at 0.8 s, is past the guard
    // and is stopped by the busy flag alone.
    field->_acceptButton->Press(); // within half a second
    StepSeconds(0.5);
    field->_acceptButton->Press(); // in flight
    ASSERT_TRUE(rewards.WaitForRequests(1, 2s));
    // Gives a wrongly sent second request the time to reach the server before the count is taken.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(rewards.Requests().size(), 1u);
    // Brings the simulated time since the first press to 2.1 s.
    StepSeconds(1.3);
    EXPECT_FALSE(field->isCheatBeingProcessed) << "cleared at the time-out without a reply";
    field->_acceptButton->Press();
    ASSERT_TRUE(rewards.WaitForRequests(2, 2s));
}

// A reply that arrives after the guard reopened for the next code is credited and recorded
// under the code it answers.
TEST_F(CodeRedemptionTest, LateReplyIsRecordedUnderItsOwnCode) {
    // Long enough in real time for both codes to be sent before the first answer is back.
    rewards.On("POST", "/api/claimV2/",
               Reply::Delayed(2500ms, Reply{200, RewardReply(R"({"reply":"","quantity":10,"reward_type":"gems"})")}));
    field->SetInputText("first");
    field->_acceptButton->Press();
    ASSERT_TRUE(rewards.WaitForRequests(1, 10s));
    // Reopens the field in simulated time while the first reply is still on its way.
    Settle();
    field->SetInputText("second");
    field->_acceptButton->Press();
    ASSERT_TRUE(rewards.WaitForRequests(2, 10s));
    ASSERT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(5ms);
            // Ten gems for each of the two replies; staying at 10 would mean that the late one was
            // lost.
            return field->gems == 20;
        },
        2000))
        << field->gems;
    // The two replies race each other back, so only which codes were recorded matters.
    const std::string used = PlayerPrefs::GetString("CodesUsed");
    EXPECT_TRUE(used == "first,second," || used == "second,first,") << used;
}

TEST_F(CodeRedemptionTest, PressGuardSurvivesASceneReload) {
    rewards.On("POST", "/api/claimV2/", Reply{200, "{}"});
    // Puts the first press late on the scene clock, so that a guard remembering that time would
    // still be closed after the reload, when the clock has started again near zero.
    StepSeconds(5);
    field->SetInputText("first");
    field->_acceptButton->Press();
    ASSERT_TRUE(rewards.WaitForRequests(1, 2s));
    Settle();
    // A new scene with its own field: its scene clock starts again, the guard's does not.
    engine::SceneManager::RegisterScene("CodeReload", 7, [](engine::Scene&) {
        engine::GameObject::Create("Http")->AddComponent<fw::HttpRequestCore>();
        auto* go = engine::GameObject::Create("CodeField");
        // Inactive during assembly for the same reason as in SetUp.
        go->SetActive(false);
        auto* f = go->AddComponent<RecordingPasswordController>();
        f->_inputField = engine::GameObject::Create("Input", go->transform())->AddComponent<engine::InputField>();
        f->_acceptButton = engine::GameObject::Create("Accept", go->transform())->AddComponent<engine::Button>();
        go->SetActive(true);
    });
    engine::SceneManager::LoadScene("CodeReload");
    Step(2);
    // The fixture's field belongs to the scene that was left and must not be used from here on.
    auto* reloaded = engine::FindObjectOfType<RecordingPasswordController>();
    ASSERT_NE(reloaded, nullptr);
    StepSeconds(1);
    // Makes sure the test still proves its point: the scene clock has to be behind the time of the
    // first press.
    ASSERT_LT(engine::Time::timeSinceLevelLoad(), 5.f);
    reloaded->SetInputText("second");
    reloaded->_acceptButton->Press();
    EXPECT_TRUE(rewards.WaitForRequests(2, 2s)) << "the press after the reload was accepted";
}

TEST_F(CodeRedemptionTest, LocalCodesNeedNoRequest) {
    int overlays = 0, crossLines = 0;
    auto sub =
        fw::PasswordController::OnToggleTouchOverlay.Subscribe([&](bool lines) { ++(lines ? crossLines : overlays); });
    for (const char* key :
         {fw::Settings::kGiveEverythingCode, fw::Settings::kPointerOverlayCode, fw::Settings::kCrossLinesOverlayCode}) {
        // The codes are read from the settings, so the test follows whatever values are
        // configured.
        field->SetInputText(fw::Settings::GetString(key));
        field->_acceptButton->Press();
        // Each code needs its own accepted press, so the guard has to reopen before the next one.
        Settle();
    }
    EXPECT_EQ(field->everything, 1);
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(crossLines, 1);
    EXPECT_TRUE(rewards.Requests().empty());
    // Case-sensitive: a lower-cased local code is an ordinary code.
    rewards.On("POST", "/api/claimV2/", Reply{200, RewardReply(R"({"quantity":1,"reward_type":"GEMS"})")});
    // Nothing is stored under this key, so the lookup yields its default, the lower-cased form of
    // the give-everything code. It must reach the server as any other code would.
    Redeem(engine::PlayerPrefs::GetString("unused", "fillmytanks"));
    EXPECT_EQ(rewards.Requests().size(), 1u);
}

} // namespace
