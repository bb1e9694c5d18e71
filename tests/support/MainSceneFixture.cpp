/*
 * Drives the game without a display: loads the splash scene, taps through it into the main scene,
 * and plays pointer, key and wheel input at the screen points of scene objects. Input is injected
 * first and then the loop is stepped, so each gesture is a sequence of injections with frames
 * between them. The lookups turn an object path or a world position into the point that the
 * gestures take. A restart keeps only what went through PlayerPrefs, as the store is opened again
 * at the same path under dataDir.
 */
#include "support/MainSceneFixture.h"

#include "content/fonts/RegisterFontAssets.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/Tutorial/FirstTutorial.h"

#include <algorithm>

namespace engine::test {

void MainSceneFixture::SetUp() {
    HeadlessTest::SetUp();
    OpenStore();
    content::RegisterFontAssets(); // as the app does, so labels take each language's font
    content::RegisterScenes(content::SplashLoader::Game);
}

void MainSceneFixture::OpenStore() { ASSERT_TRUE(PlayerPrefs::OpenSqlite(dataDir.path() / "prefs.sqlite3")); }

// Save has to come first, so that values set before the restart are in the file when OpenStore
// opens it again. Scenes are not registered here, only in SetUp.
void MainSceneFixture::Restart() {
    PlayerPrefs::Save();
    HeadlessTest::SetUp();
    OpenStore();
    content::RegisterFontAssets();
}

bool MainSceneFixture::InMain() {
    auto* active = SceneManager::GetActiveScene();
    // Both conditions are needed: the main scene can be active while the splash is still found,
    // and a tap sent then could meet the splash.
    return active && active->buildIndex() == content::MainScene::kBuildIndex &&
           !(SceneManager::GetSceneByName(content::SplashScene::kName));
}

void MainSceneFixture::ThroughTheSplash() {
    SceneManager::LoadScene(content::SplashScene::kBuildIndex);
    // The prompt is not there right after LoadScene, so the tap waits for it. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("SplashCanvas/SplashImage/TapToContinue") != nullptr; }, 300));
    TapAt(ScreenPointOf("SplashCanvas/SplashImage/TapToContinue"));
    ASSERT_TRUE(StepUntil([] { return InMain(); }, 300));
    Step(2);
}

void MainSceneFixture::AfterTheFirstTutorial() {
    ThroughTheSplash();
    // Both values are written after the first run and before Restart, which saves them, so the
    // second start already finds them.
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    PlayerPrefs::SetInt(game::FirstTutorial::tutorialFinishedKey, 1);
    Restart();
    ThroughTheSplash();
}

Vector2 MainSceneFixture::ScreenPointOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    // EXPECT_NE records the failure but does not return, so null still has to be handled here. The
    // cast below is unchecked: the path must name an interface object, whose transform is a
    // RectTransform.
    if (!go) return {};
    return static_cast<RectTransform*>(go->transform())->worldRect().center();
}

Vector2 MainSceneFixture::ScreenPointOfWorld(Vector3 world) {
    const Vector3 p = Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

Vector2 MainSceneFixture::PetOnScreen() {
    GameObject* pet = GameObject::Find("Axolotl");
    EXPECT_NE(pet, nullptr);
    return pet ? ScreenPointOfWorld(pet->transform()->position()) : Vector2{};
}

bool MainSceneFixture::ActiveObject(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    // A missing object counts as inactive and is no test failure, so this can be polled before the
    // object exists.
    return go && go->activeInHierarchy();
}

bool MainSceneFixture::Stored(const std::string& key) {
    const auto keys = PlayerPrefs::Keys();
    // Looks for the key alone, so a key stored with an empty or zero value counts too.
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void MainSceneFixture::TapAt(Vector2 p) {
    Input::InjectPointerDown(0, p);
    // The step between down and up puts them in different frames; the last step lets the game
    // handle the release.
    Step();
    Input::InjectPointerUp(0, p);
    Step();
}

void MainSceneFixture::DragFromTo(Vector2 from, Vector2 to, int frames) {
    Input::InjectPointerDown(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // t runs from 1/frames to 1, so the last move lands on the end point: with 10 frames from
        // x 0 to x 100 the moves are at 10, 20, up to 100. With frames at 0 the loop is skipped
        // and nothing is divided.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Input::InjectPointerMove(0, from + (to - from) * t);
        Step();
    }
    Input::InjectPointerUp(0, to);
    Step();
}

void MainSceneFixture::PressKey(KeyCode key) {
    Input::InjectKeyDown(key);
    Step();
    Input::InjectKeyUp(key);
    Step();
}

void MainSceneFixture::WheelAt(Vector2 p, Vector2 notches) {
    // The hover goes in before the scroll, in the same frame, so the wheel turns with the pointer
    // already at p.
    Input::InjectMouseHover(p);
    Input::InjectScroll(notches);
    Step();
}

} // namespace engine::test
