// A returning player redeems a promotional code on the real main scene, by touches and typing:
// the book, its codes page, the field, the redeem button, against a local claim service.
#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/Core/Settings.h"
#include "game/Currency/Inventory.h"
#include "game/UI/CanvasManager.h"
#include "peers/TestHttpServer.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;

class PromoCodesPlayThroughTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::OpenSqlite(dataDir / "prefs.sqlite3"));
        content::RegisterScenes(content::SplashLoader::Game);
    }

    void ReturningPlayer() {
        Launch();
        engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
        engine::PlayerPrefs::Save();
        HeadlessTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::OpenSqlite(dataDir / "prefs.sqlite3"));
        fw::Settings::Set(fw::Settings::kRewardsUrl, service.Url("/api/claimV2/"));
        Launch();
    }

    void Launch() {
        SceneManager::LoadScene(content::SplashScene::kBuildIndex);
        ASSERT_TRUE(StepUntil([] { return GameObject::Find("SplashCanvas/SplashImage/TapToContinue") != nullptr; }, 300));
        Tap(GameObject::Find("SplashCanvas/SplashImage/TapToContinue"));
        ASSERT_TRUE(StepUntil([] {
            auto* active = SceneManager::GetActiveScene();
            return active && active->buildIndex() == content::MainScene::kBuildIndex &&
                   !SceneManager::GetSceneByName(content::SplashScene::kName);
        }, 300));
        Step(2);
    }

    static Vector2 ScreenPointOf(GameObject* go) {
        EXPECT_NE(go, nullptr);
        if (!go) return {};
        return static_cast<engine::RectTransform*>(go->transform())->worldRect().center();
    }
    void Tap(GameObject* go) {
        const Vector2 p = ScreenPointOf(go);
        engine::Input::InjectPointerDown(0, p);
        Step();
        engine::Input::InjectPointerUp(0, p);
        Step();
    }
    static bool Active(GameObject* go) { return go && go->activeInHierarchy(); }

    peers::TestHttpServer service;
    engine::test::ScratchDir dataDir;
};

TEST_F(PromoCodesPlayThroughTest, CodeTypedInTheBookPaysItsBundles) {
    service.On("POST", "/api/claimV2/",
               peers::Reply{200, R"({"reply":"Happy swimming!","bundles":[{"reward_type":"COINS","quantity":40},{"reward_type":"GEMS","quantity":3}]})"});
    ReturningPlayer();
    auto* canvas = game::CanvasManager::instance.Get();
    ASSERT_NE(canvas, nullptr);
    const int coins = game::Inventory::GoldCount(), gems = game::Inventory::GemCount();

    Tap(canvas->realBookButton->gameObject());
    GameObject* opener = GameObject::Find("BookCanvas/Book/PromoCodesButton");
    ASSERT_TRUE(Active(opener));
    Tap(opener);
    ASSERT_TRUE(Active(canvas->promoCodes.Get()));

    GameObject* fieldGo = GameObject::Find("BookCanvas/Book/Pages/PromoCodes/Card/PromoCode");
    ASSERT_TRUE(Active(fieldGo));
    auto* field = fieldGo->GetComponent<engine::InputField>();
    Tap(fieldGo);
    engine::Input::InjectText("Happy Code");
    Step();
    ASSERT_EQ(field->text(), "Happy Code");
    Tap(GameObject::Find("BookCanvas/Book/Pages/PromoCodes/Card/Redeem"));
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

    // Another page hides the codes page; opening it again starts with an empty field.
    canvas->OpenBook(true);
    EXPECT_FALSE(Active(canvas->promoCodes.Get()));
    Tap(opener);
    EXPECT_EQ(field->text(), "");
}

} // namespace
