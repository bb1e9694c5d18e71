// A new player from the first frame: the splash, the tap that lets the aquarium in, the care
// interface, and a restart on the same data folder that finds the same pet.
#include "content/scenes/MainScene.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/AudioManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/LoveTimer.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;

class PlayThroughTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        OpenStore();
        content::RegisterScenes();
    }

    // The program's start: a fresh process on the same data folder.
    void Restart() {
        engine::PlayerPrefs::Save();
        HeadlessTest::SetUp();
        OpenStore();
    }

    void OpenStore() { ASSERT_TRUE(engine::PlayerPrefs::OpenSqlite(dataDir.path() / "prefs.sqlite3")); }

    // The screen point at the middle of an interface object.
    static Vector2 ScreenPointOf(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) return {};
        return static_cast<engine::RectTransform*>(go->transform())->worldRect().center();
    }

    static Vector2 ScreenPointOfWorld(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    void TapAt(Vector2 p) {
        engine::Input::InjectPointerDown(0, p);
        Step();
        engine::Input::InjectPointerUp(0, p);
        Step();
    }

    static bool InMain() {
        auto* active = SceneManager::GetActiveScene();
        return active && active->buildIndex() == content::MainScene::kBuildIndex &&
               !(SceneManager::GetSceneByName(content::SplashScene::kName));
    }

    // The splash up to its prompt, a tap on the prompt, and the aquarium.
    void ThroughTheSplash() {
        SceneManager::LoadScene(content::SplashScene::kBuildIndex);
        ASSERT_TRUE(StepUntil([] { return GameObject::Find("SplashCanvas/SplashImage/TapToContinue") != nullptr; }, 300));
        TapAt(ScreenPointOf("SplashCanvas/SplashImage/TapToContinue"));
        ASSERT_TRUE(StepUntil([] { return InMain(); }, 300));
        Step(2);
    }

    engine::test::ScratchDir dataDir;
};

TEST_F(PlayThroughTest, NewPlayerTapsThroughTheSplashIntoTheAquarium) {
    ThroughTheSplash();

    // Only the main scene is left, with the pet and its care interface.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), content::MainScene::kName);
    ASSERT_TRUE(game::PetBehaviour::instance);
    ASSERT_TRUE(game::SpriteController::instance);
    ASSERT_TRUE(game::AudioManager::instance);
    EXPECT_EQ(game::AudioManager::instance->Clips.size(), static_cast<std::size_t>(game::eSoundClipsCount));
    for (const char* button : {"HUD/MainUI/LowerButtons/LoveButton", "HUD/MainUI/LowerButtons/FoodButton", "HUD/MainUI/LowerButtons/ShowerButton",
                               "HUD/MainUI/LowerButtons/SleepButton", "HUD/MainUI/UpperButtons/BookButton"}) {
        GameObject* go = GameObject::Find(button);
        ASSERT_NE(go, nullptr) << button;
        EXPECT_NE(go->GetComponent<engine::Button>(), nullptr) << button;
    }
    // The splash's canvas faded out and passes taps through to the aquarium.
    EXPECT_EQ(GameObject::Find("SplashCanvas"), nullptr);

    // The pet is where the layout puts it and takes taps there.
    const Vector2 pet = ScreenPointOfWorld(content::layout::kPetPosition);
    EXPECT_NEAR(pet.x, 270.f, 1.f);
    TapAt(pet);
}

TEST_F(PlayThroughTest, RestartOnTheSameFolderFindsTheSamePet) {
    ThroughTheSplash();
    game::AxolotlEvolution::SetAxolotlIdentifier(7);
    game::AxolotlEvolution::SetExp(3.f);
    game::AxolotlStats::SetStat(game::eAxolotlStat::SLEEP, 64.f);
    const int age = game::AxolotlEvolution::GetAge();

    Restart();
    ThroughTheSplash();
    EXPECT_EQ(game::AxolotlEvolution::GetAxolotlIdentifier(), 7);
    EXPECT_FLOAT_EQ(game::AxolotlEvolution::GetExp(), 3.f);
    EXPECT_EQ(game::AxolotlEvolution::GetAge(), age);
    EXPECT_NEAR(game::AxolotlStats::GetStat(game::eAxolotlStat::SLEEP), 64.f, 1.f);
}

} // namespace
