#pragma once
// The game as a player starts it, headless: the splash, the tap that lets the aquarium in, and
// helpers that touch the main scene's interface and pet as a finger would.
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/TutorialManager.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace engine::test {

class MainSceneTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        OpenStore();
        content::RegisterScenes(content::SplashLoader::Game);
    }

    // The program's start: a fresh process on the same data folder.
    void Restart() {
        PlayerPrefs::Save();
        HeadlessTest::SetUp();
        OpenStore();
    }

    void OpenStore() { ASSERT_TRUE(PlayerPrefs::OpenSqlite(dataDir.path() / "prefs.sqlite3")); }

    // What a player who finished the first tutorial leaves in the store: the tutorial's flag and
    // the baby hatched from its egg.
    static void FinishedFirstTutorial() {
        PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
        game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::BABY));
        PlayerPrefs::SetInt(game::AxolotlEvolution::currentAxolotlDataName, 3);
    }

    // The screen point at the middle of an interface object.
    static Vector2 ScreenPointOf(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) return {};
        return static_cast<RectTransform*>(go->transform())->worldRect().center();
    }

    static Vector2 ScreenPointOfWorld(Vector3 world) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    void TapAt(Vector2 p) {
        Input::InjectPointerDown(0, p);
        Step();
        Input::InjectPointerUp(0, p);
        Step();
    }

    void Tap(const std::string& path) { TapAt(ScreenPointOf(path)); }

    // One press of the back key (Escape), and the frame after it.
    void Back() {
        Input::InjectKeyDown(KeyCode::Escape);
        Step();
        Input::InjectKeyUp(KeyCode::Escape);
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
        ASSERT_TRUE(
            StepUntil([] { return GameObject::Find("SplashCanvas/SplashImage/TapToContinue") != nullptr; }, 300));
        TapAt(ScreenPointOf("SplashCanvas/SplashImage/TapToContinue"));
        ASSERT_TRUE(StepUntil([] { return InMain(); }, 300));
        Step(2);
    }

    void Press(Vector2 p) { Input::InjectPointerDown(0, p); }
    void Lift(Vector2 p) { Input::InjectPointerUp(0, p); }

    // The tutorial's text box: a tap completes the typing, the next one continues.
    void TapToContinue() {
        const Vector2 box = ScreenPointOf("TutorialCanvas/FirstTutorial/PopUp/Dialog");
        TapAt(box);
        StepSeconds(0.6);
        TapAt(box);
    }

    static bool Shows(game::Game::rowIds row) {
        GameObject* go = GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog/Text");
        return go && go->GetComponent<TextLabel>()->text == game::LanguageWizard::GetGameText(row);
    }

    static Vector2 PetOnScreen() {
        GameObject* pet = GameObject::Find("Axolotl");
        EXPECT_NE(pet, nullptr);
        return pet ? ScreenPointOfWorld(pet->transform()->position()) : Vector2{};
    }

    // Drags from `from` to the pet, holds there while it comes, and lets go over it.
    void DragToPet(Vector2 from, int holdFrames = 60) {
        Input::InjectPointerDown(0, from);
        Step();
        Input::InjectPointerMove(0, {from.x, from.y + 30.f});
        Step();
        for (int i = 0; i < holdFrames; ++i) {
            Input::InjectPointerMove(0, PetOnScreen());
            Step();
        }
        Input::InjectPointerUp(0, PetOnScreen());
        Step();
    }

    static bool ActiveObject(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }

    static std::string TextOf(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        auto* label = go ? go->GetComponent<TextLabel>() : nullptr;
        return label ? label->text : std::string{};
    }

    static bool Stored(const std::string& key) {
        const auto keys = PlayerPrefs::Keys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    ScratchDir dataDir;
};

} // namespace engine::test
