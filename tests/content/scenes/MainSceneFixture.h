#pragma once
// Playing the composed main scene headless, as a player would: a data folder of its own, the
// splash tapped through into the aquarium, and taps, drags, keys and the wheel at the screen
// points of the real objects. Header only, as tests/support links the engine alone.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include "game/Tutorial/FirstTutorial.h"

#include "content/fonts/RegisterFontAssets.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"

#include "support/FeatureTutorials.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <string>

namespace engine::test {

class MainSceneFixture : public HeadlessTest {
protected:
    void SetUp() override;

    // The program's start: a fresh process on the same data folder.
    void Restart();
    // The splash up to its prompt, a tap on the prompt, and the aquarium.
    void ThroughTheSplash();
    // A player past the first tutorial, in the aquarium; unless told, past the feature
    // tutorials too.
    void AfterTheFirstTutorial(bool featureTutorialsSeen = true);

    static bool InMain();
    // The screen point at the middle of an interface object, by its path.
    static Vector2 ScreenPointOf(const std::string& path);
    static Vector2 ScreenPointOfWorld(Vector3 world);
    static Vector2 PetOnScreen();
    static bool ActiveObject(const std::string& path);
    static bool Stored(const std::string& key);

    void TapAt(Vector2 p);
    void Tap(const std::string& path) { TapAt(ScreenPointOf(path)); }
    // Presses at `from`, moves to `to` over `frames` frames and lets go there.
    void DragFromTo(Vector2 from, Vector2 to, int frames = 10);
    void PressKey(KeyCode key);
    // One turn of the wheel over a point.
    void WheelAt(Vector2 p, Vector2 notches);

    ScratchDir dataDir;

private:
    void OpenStore();
};

inline void MainSceneFixture::SetUp() {
    HeadlessTest::SetUp();
    OpenStore();
    content::RegisterFontAssets(); // as the app does, so labels take each language's font
    content::RegisterScenes(content::SplashLoader::Game);
}

inline void MainSceneFixture::OpenStore() { ASSERT_TRUE(PlayerPrefs::OpenSqlite(dataDir.path() / "prefs.sqlite3")); }

inline void MainSceneFixture::Restart() {
    PlayerPrefs::Save();
    HeadlessTest::SetUp();
    OpenStore();
    content::RegisterFontAssets();
}

inline bool MainSceneFixture::InMain() {
    auto* active = SceneManager::GetActiveScene();
    return active && active->buildIndex() == content::MainScene::kBuildIndex &&
           !(SceneManager::GetSceneByName(content::SplashScene::kName));
}

inline void MainSceneFixture::ThroughTheSplash() {
    SceneManager::LoadScene(content::SplashScene::kBuildIndex);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("SplashCanvas/SplashImage/TapToContinue") != nullptr; }, 300));
    TapAt(ScreenPointOf("SplashCanvas/SplashImage/TapToContinue"));
    ASSERT_TRUE(StepUntil([] { return InMain(); }, 300));
    Step(2);
}

inline void MainSceneFixture::AfterTheFirstTutorial(bool featureTutorialsSeen) {
    ThroughTheSplash();
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    if (featureTutorialsSeen) MarkFeatureTutorialsSeen();
    PlayerPrefs::SetInt(game::FirstTutorial::tutorialFinishedKey, 1);
    Restart();
    ThroughTheSplash();
}

inline Vector2 MainSceneFixture::ScreenPointOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    return static_cast<RectTransform*>(go->transform())->worldRect().center();
}

inline Vector2 MainSceneFixture::ScreenPointOfWorld(Vector3 world) {
    const Vector3 p = Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

inline Vector2 MainSceneFixture::PetOnScreen() {
    GameObject* pet = GameObject::Find("Axolotl");
    EXPECT_NE(pet, nullptr);
    return pet ? ScreenPointOfWorld(pet->transform()->position()) : Vector2{};
}

inline bool MainSceneFixture::ActiveObject(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
}

inline bool MainSceneFixture::Stored(const std::string& key) {
    const auto keys = PlayerPrefs::Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

inline void MainSceneFixture::TapAt(Vector2 p) {
    Input::InjectPointerDown(0, p);
    Step();
    Input::InjectPointerUp(0, p);
    Step();
}

inline void MainSceneFixture::DragFromTo(Vector2 from, Vector2 to, int frames) {
    Input::InjectPointerDown(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Input::InjectPointerMove(0, from + (to - from) * t);
        Step();
    }
    Input::InjectPointerUp(0, to);
    Step();
}

inline void MainSceneFixture::PressKey(KeyCode key) {
    Input::InjectKeyDown(key);
    Step();
    Input::InjectKeyUp(key);
    Step();
}

inline void MainSceneFixture::WheelAt(Vector2 p, Vector2 notches) {
    Input::InjectMouseHover(p);
    Input::InjectScroll(notches);
    Step();
}

} // namespace engine::test
