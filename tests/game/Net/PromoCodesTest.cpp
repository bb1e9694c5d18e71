// Promotional codes: the claim against a local stand-in for the claim service, the bundles it
// pays, its failures, and the testers' command words.
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include "framework/Core/Settings.h"
#include "framework/Http/PasswordController.h"
#include "framework/Net/HttpRequestCore.h"

#include "game/Currency/Inventory.h"
#include "game/Net/MirelotPasswordController.h"
#include "game/Net/NetState.h"
#include "game/Net/QuenNetActions.h"
#include "game/Net/QuenNetInputField.h"

#include "peers/ClosedPort.h"
#include "peers/TestHttpServer.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::PlayerPrefs;
using game::Inventory;
using peers::Reply;

// Claims promo codes over real HTTP against a server inside the test process. The fixture points
// the rewards address at that server, then builds the request component, the claim actions and an
// input field. A claim typed into the field travels through the actions to the server, and the
// reply comes back as text in the field and as coins or gems in the inventory. Tests of the
// command words call the actions directly and read the stored preferences, then check that the
// server heard nothing.
constexpr const char* kPath = "/api/claimV2/";

// Only the space character is dropped; tabs and line breaks stay in the key.
TEST(NetStateTest, SlugKeyLowersAndDropsOnlySpaces) {
    EXPECT_EQ(game::NetState::SlugKey("Summer Gift 2024"), "summergift2024");
    EXPECT_EQ(game::NetState::SlugKey(" A\tB\nC "), "a\tb\nc");
    EXPECT_EQ(game::NetState::SlugKey(""), "");
}

// The whole word is compared without regard to case, and anything else pays gems, so even the
// singular "coin" gives GEMS.
TEST(NetStateTest, BundleTypesPayCoinsOnlyForCoins) {
    const std::pair<const char*, game::eRewardType> cases[] = {
        {"coins", game::eRewardType::COINS}, {"COINS", game::eRewardType::COINS}, {"CoInS", game::eRewardType::COINS},
        {"Gems", game::eRewardType::GEMS},   {"GEM", game::eRewardType::GEMS},    {"", game::eRewardType::GEMS},
        {"coin", game::eRewardType::GEMS}};
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    for (const auto& [type, expected] : cases) EXPECT_EQ((game::RewardBundle{type, 1}.type()), expected) << type;
}

// Holds the server and the objects a claim needs. The server is a member, so it exists before
// SetUp asks it for its address, and each test gets a new one with no recorded requests.
class PromoCodesTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fw::Settings::Set(fw::Settings::kRewardsUrl, service.Url(kPath));
        GameObject* go = engine::GameObject::Create("NetActions");
        go->AddComponent<fw::HttpRequestCore>();
        actions = go->AddComponent<game::QuenNetActions>();
        GameObject* fieldGo = engine::GameObject::Create("Field");
        input = fieldGo->AddComponent<engine::InputField>();
        field = fieldGo->AddComponent<game::QuenNetInputField>();
        Step();
    }

    using GameObject = engine::GameObject;

    // Types the text, presses the field's button and steps until the field shows something
    // else or `frames` run out.
    bool Claim(const std::string& text, int frames = 300) {
        input->SetText(text);
        field->CallPromoCode();
        return StepUntil(
            [&] {
                // The reply arrives over a socket in real time, which stepped frames alone could
                // outrun. With 2 ms a frame, 300 frames allow at least 0.6 s.
                std::this_thread::sleep_for(2ms);
                // A changed text is the only sign of an answer, so a reply equal to the typed code
                // would count as none.
                return input->text() != text;
            },
            frames);
    }

    peers::TestHttpServer service;
    game::QuenNetActions* actions = nullptr;
    engine::InputField* input = nullptr;
    game::QuenNetInputField* field = nullptr;
};

TEST_F(PromoCodesTest, ClaimSendsUuidThenTheSlugKeyAndPaysBothBundlesAtOnce) {
    // The reply carries fields the payout does not need, such as slug and extra, and types in
    // mixed case; neither may stop the payment.
    service.On(
        "POST", kPath,
        Reply{200, R"({"slug":"x","status":"used","reply":"Enjoy!","bundles":[{"reward_type":"coins","quantity":150},)"
                   R"({"reward_type":"Gems","quantity":7}],"extra":1})"});
    ASSERT_TRUE(Claim("Spring Gift"));
    EXPECT_EQ(input->text(), "Enjoy!");
    // Credited with the reply, before any flight lands.
    EXPECT_EQ(Inventory::GoldCount(), 150);
    EXPECT_EQ(Inventory::GemCount(), 7);

    auto requests = service.RequestsTo("POST", kPath);
    ASSERT_EQ(requests.size(), 1u);
    const auto& form = requests[0].form;
    // The form holds exactly two fields and their order is checked: uuid first, then the reward
    // key.
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form[0].name, "uuid");
    EXPECT_EQ(form[1].name, "reward");
    EXPECT_EQ(form[1].value, "springgift");
    // A uuid that is not a number makes stol throw, which fails the test; the range includes
    // kMinUuid and excludes kMaxUuid.
    const long uuid = std::stol(form[0].value);
    EXPECT_GE(uuid, game::QuenNetActions::kMinUuid);
    EXPECT_LT(uuid, game::QuenNetActions::kMaxUuid);
}

TEST_F(PromoCodesTest, GivenUuidGoesOnTheWireAsItIs) {
    service.On("POST", kPath, Reply{200, R"({"reply":"ok","bundles":[]})"});
    actions->CallPromoCodeRutine("Code", "12345678");
    // The call does not wait for the server, so the test blocks until one request has been
    // recorded.
    ASSERT_TRUE(service.WaitForRequests(1));
    EXPECT_EQ(service.Requests()[0].Form("uuid"), "12345678");
    EXPECT_EQ(service.Requests()[0].Form("reward"), "code");
}

// Amounts from 1 to 1000000 pay. Here 0, -5, 1000001 and the quoted "9" are passed over one by
// one, and the bundle of exactly 1000000 gems in the same reply is still paid.
TEST_F(PromoCodesTest, QuantitiesOutsideTheServiceRangeAreRefused) {
    service.On(
        "POST", kPath,
        Reply{200,
              R"({"reply":"Hm","bundles":[{"reward_type":"COINS","quantity":0},{"reward_type":"COINS","quantity":-5},)"
              R"({"reward_type":"GEMS","quantity":1000001},{"reward_type":"GEMS","quantity":1000000},)"
              R"({"reward_type":"COINS","quantity":"9"}]})"});
    ASSERT_TRUE(Claim("big"));
    EXPECT_EQ(input->text(), "Hm");
    EXPECT_EQ(Inventory::GoldCount(), 0);
    EXPECT_EQ(Inventory::GemCount(), 1000000);
}

TEST_F(PromoCodesTest, FailuresCreditNothing) {
    struct Case {
        const char* name;
        Reply reply;
        const char* shown; // null: the field keeps the typed text
    };
    // The 500 reply has a valid bundle of 5 coins, which must not be paid because the status is an
    // error. Bodies that cannot be read as a reply object leave the typed text alone, while a
    // reply without bundles still shows its message.
    const Case cases[] = {
        {"status 500", Reply{500, R"({"reply":"no","bundles":[{"reward_type":"COINS","quantity":5}]})"}, "u.u"},
        {"status 404", Reply{404, ""}, "u.u"},
        {"empty body", Reply{200, ""}, nullptr},
        {"not JSON", Reply{200, "<html>busy</html>"}, nullptr},
        {"a JSON array", Reply{200, "[1,2]"}, nullptr},
        {"no bundles", Reply{200, R"({"reply":"Nothing today"})"}, "Nothing today"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases' requests are dropped, or the wait for one request below would be met by
        // an old one.
        service.ClearRequests();
        service.On("POST", kPath, c.reply);
        // Where no change is expected the wait runs to its end, so it is kept to 60 frames.
        const bool changed = Claim("code", c.shown ? 300 : 60);
        ASSERT_TRUE(service.WaitForRequests(1));
        if (c.shown) {
            EXPECT_TRUE(changed);
            EXPECT_EQ(input->text(), c.shown);
        } else {
            // The server has the request by now; this gives its answer time to be handled before
            // the text is judged unchanged.
            StepSeconds(0.2);
            EXPECT_EQ(input->text(), "code");
        }
        EXPECT_EQ(Inventory::GoldCount(), 0);
        EXPECT_EQ(Inventory::GemCount(), 0);
    }
}

TEST_F(PromoCodesTest, ClosedPortShowsTheFailure) {
    // Nothing listens on this port, so the connection itself fails and there is no status or body
    // to go by.
    fw::Settings::Set(fw::Settings::kRewardsUrl, "http://127.0.0.1:" + std::to_string(peers::ClosedPort()) + kPath);
    std::string error;
    auto sub = game::NetState::FailedPromoEvent.Subscribe([&](const std::string& e) { error = e; });
    ASSERT_TRUE(Claim("code"));
    EXPECT_EQ(input->text(), "u.u");
    EXPECT_FALSE(error.empty());
}

TEST_F(PromoCodesTest, NoAddressClaimsNothing) {
    fw::Settings::Set(fw::Settings::kRewardsUrl, "");
    ASSERT_TRUE(Claim("code"));
    EXPECT_EQ(input->text(), "u.u");
    // A short wait, so that a request sent late would still be caught by the check.
    StepSeconds(0.1);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(PromoCodesTest, CommandWordsAreClaimedLikeCodesForPlayers) {
    service.On("POST", kPath, Reply{200, R"({"reply":"?","bundles":[]})"});
    ASSERT_FALSE(engine::Application::debugKeys());
    ASSERT_TRUE(Claim(":Nuking"));
    ASSERT_EQ(service.Requests().size(), 1u);
    // With debug keys off the word is treated as an ordinary code: it is lowered and sent, and no
    // food is unlocked.
    EXPECT_EQ(service.Requests()[0].Form("reward"), ":nuking");
    EXPECT_EQ(PlayerPrefs::GetInt("AxolFood_3", 0), 0);
}

TEST_F(PromoCodesTest, CommandWordsRunForTesters) {
    engine::Application::SetDebugKeys(true);
    struct Case {
        const char* text;
        const char* key;
        int value;
    };
    // Words with a colon unlock a whole kind, and words with an underscore unlock the number after
    // the dot. "_Cap.3.9" takes the 3. A missing or unreadable number does nothing and does not
    // fall back to item 0, and ":getmeal" shows that case matters here, unlike in codes.
    const Case cases[] = {
        {":GetMeal", "AxolFood_35", 1},
        {":GetCap", "AxolHat_44", 1},
        {":GetKinds", "EggGroup_14", 1},
        {":GetPet", "COLOR_UNLOCKED_ADULT_Blue_Draco", 1},
        {"_Meal.7", "AxolFood_7", 1},
        {"_Cap.3.9", "AxolHat_3", 1},
        {"_LootItem.12", "ITEM_0_12", 1},
        {"_Orna.4", "HABITAT_ITEM_4_0", 1},
        {"_Pet.999", "COLOR_UNLOCKED_ADULT_999", 1},
        {"_Meal.x", "AxolFood_0", 0},
        {"_Meal.", "AxolFood_0", 0},
        {"_Meal", "AxolFood_0", 0},
        {":getmeal", "AxolFood_0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so an unlock from an earlier word cannot pass for this one's.
        PlayerPrefs::DeleteAll();
        actions->CallPromoCode(c.text);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), c.value);
    }
    PlayerPrefs::SetInt("AxolFood_5", 1);
    actions->CallPromoCode(":WipesMeal");
    EXPECT_FALSE(PlayerPrefs::HasKey("AxolFood_5"));
    PlayerPrefs::SetInt("Anything", 1);
    // This wipes every stored preference, shown by a key that belongs to no item.
    actions->CallPromoCode(":Nuking");
    EXPECT_FALSE(PlayerPrefs::HasKey("Anything"));
    // Neither a command nor an unknown word went to the service.
    actions->CallPromoCode(":NoSuchWord");
    StepSeconds(0.2);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(PromoCodesTest, CheatDefinitionsReachTheWordsWithoutDebugKeys) {
    // RunCommand does not check the debug keys; that check lies on the way through CallPromoCode.
    actions->RunCommand("_Meal.2");
    EXPECT_EQ(PlayerPrefs::GetInt("AxolFood_2", 0), 1);
}

TEST_F(PromoCodesTest, TheWordsAreSettings) {
    engine::Application::SetDebugKeys(true);
    // The setting replaces the built-in word and does not add a second one, so the old word stops
    // working.
    fw::Settings::Set("promoCommandGetMeal", ":AllFood");
    actions->CallPromoCode(":GetMeal");
    EXPECT_EQ(PlayerPrefs::GetInt("AxolFood_0", 0), 0);
    actions->CallPromoCode(":AllFood");
    EXPECT_EQ(PlayerPrefs::GetInt("AxolFood_0", 0), 1);
}

TEST_F(PromoCodesTest, ShowingTheFieldEmptiesIt) {
    input->SetText("half typed");
    // Hiding and showing again is what clears the field, so half-typed text does not survive a
    // closed screen.
    field->gameObject()->SetActive(false);
    field->gameObject()->SetActive(true);
    EXPECT_EQ(input->text(), "");
}

// The framework's code field, with the game's payouts.
TEST_F(PromoCodesTest, PasswordControllerPaysGemsAndCoins) {
    GameObject* go = GameObject::Create("CodeField");
    // Kept inactive until the input field is assigned, so the controller has it when it is first
    // enabled.
    go->SetActive(false);
    auto* controller = go->AddComponent<game::MirelotPasswordController>();
    controller->_inputField = GameObject::Create("Input", go->transform())->AddComponent<engine::InputField>();
    go->SetActive(true);
    fw::RewardResponse reply;
    // The type is matched without regard to case here too, and the 2000000 coins are over the
    // limit, so 100 is all the coins paid.
    reply.bundles = {{"", 50, "GEMS", ""}, {"", 100, "coins", ""}, {"", 2000000, "COINS", ""}};
    controller->CheckExistingRewardBundlesAndDo(reply);
    EXPECT_EQ(Inventory::GemCount(), 50);
    EXPECT_EQ(Inventory::GoldCount(), 100);
}

} // namespace
