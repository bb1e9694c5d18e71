// A returning player redeems a promotional code on the real main scene, by touches and typing:
// the book, its settings page, the code field, the redeem button, against a local claim service.
#include "engine/ui/InputField.h"

#include "framework/Core/Settings.h"

#include "game/Currency/Inventory.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "peers/TestHttpServer.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::GameObject;

const std::string kSettings = "BookCanvas/Book/Pages/Settings/";

class PromoCodesPlayThroughTest : public engine::test::MainSceneFixture {
protected:
    peers::TestHttpServer service;
};

TEST_F(PromoCodesPlayThroughTest, CodeTypedOnTheSettingsPagePaysItsBundles) {
    service.On(
        "POST", "/api/claimV2/",
        peers::Reply{
            200,
            R"({"reply":"Happy swimming!","bundles":[{"reward_type":"COINS","quantity":40},{"reward_type":"GEMS","quantity":3}]})"});
    AfterTheFirstTutorial();
    fw::Settings::Set(fw::Settings::kRewardsUrl, service.Url("/api/claimV2/"));
    auto* canvas = game::CanvasManager::instance.Get();
    ASSERT_NE(canvas, nullptr);
    const int coins = game::Inventory::GoldCount(), gems = game::Inventory::GemCount();

    Tap("HUD/MainUI/UpperButtons/BookButton");
    StepSeconds(0.3);
    Tap("BookCanvas/Book/Pages/Index/SettingsButton");
    ASSERT_TRUE(ActiveObject(kSettings + "PromoCode"));
    auto* field = GameObject::Find(kSettings + "PromoCode")->GetComponent<engine::InputField>();
    Tap(kSettings + "PromoCode");
    engine::Input::InjectText("Happy Code");
    Step();
    ASSERT_EQ(field->text(), "Happy Code");
    Tap(kSettings + "Redeem");
    ASSERT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(2ms);
            return field->text() == "Happy swimming!";
        },
        300));
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests()[0].Form("reward"), "happycode");
    EXPECT_EQ(game::Inventory::GoldCount(), coins + 40);
    EXPECT_EQ(game::Inventory::GemCount(), gems + 3);

    // Coming back to the page starts with an empty field.
    canvas->OpenBook(true);
    StepSeconds(0.3);
    Tap("BookCanvas/Book/Pages/Index/SettingsButton");
    EXPECT_EQ(field->text(), "");
}

} // namespace
