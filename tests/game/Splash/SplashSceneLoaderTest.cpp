/*
 * Runs the splash loader from its first frame until the main scene takes over. The fixture
 * registers a splash and a main scene whose builders run on loading; StartSplash loads the splash
 * and calls LoadGame, and the tests then step frames and inject taps. With a splash picture the
 * loader plays the long sequence, waits for a tap and unloads the splash, and without one it takes
 * a short path that keeps the splash scene. The music level is read as the scene loads, before
 * LoadGame.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"

#include "game/Splash/SplashSceneLoader.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Handle;
using engine::SceneManager;
using game::SplashSceneLoader;

// A splash scene laid out as the game's: the loader's branch (cover, picture, logo, bar, prompt)
// and one more root object that should survive in the main scene.
class SplashSceneLoaderTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        SceneManager::RegisterScene("LoaderTestMain", 1, [](engine::Scene&) { GameObject::Create("MainRoot"); });
        // The builder runs each time the scene is loaded, so it reads withPicture at that moment
        // and points the fixture's loader at the new object.
        SceneManager::RegisterScene("LoaderTestSplash", 0, [this](engine::Scene&) { BuildSplash(); });
    }

    void BuildSplash() {
        GameObject* branch = engine::CreateUIObject("SplashCanvas");
        GameObject* own = engine::CreateUIObject("Loader", branch->transform());
        own->AddComponent<engine::AudioSource>();
        auto* loader = own->AddComponent<SplashSceneLoader>();
        loader->colorScreen = engine::CreateUIObject("Cover", branch->transform())->AddComponent<engine::Image>();
        // Whether this picture exists decides between the long and the short sequence.
        if (withPicture) {
            GameObject* picture = engine::CreateUIObject("Picture", branch->transform());
            picture->SetActive(false);
            loader->gameSplashImage = picture->AddComponent<engine::CanvasGroup>();
        }
        GameObject* logo = engine::CreateUIObject("Logo", branch->transform());
        loader->LogoRenderer = logo->AddComponent<engine::Image>();
        GameObject* bg = engine::CreateUIObject("ProgressBG", branch->transform());
        loader->progressBG = bg;
        loader->progressBar = engine::CreateUIObject("Bar", bg->transform())->AddComponent<engine::Image>();
        loader->progressBar->fillAmount = 0.f;
        GameObject* prompt = engine::CreateUIObject("Prompt", branch->transform());
        prompt->SetActive(false);
        loader->tapToContinue = prompt;
        // A root outside the loader's branch, used to see whether it moves to the main scene.
        GameObject::Create("Carried");
        this->loader = loader;
    }

    // The frame after LoadScene lets the splash be built before the loader is used. The scene
    // pointer is taken now, while the splash is still the active scene.
    void StartSplash() {
        SceneManager::LoadScene(0);
        Step();
        ASSERT_TRUE(loader);
        splash = SceneManager::GetActiveScene();
        loader->LoadGame();
    }

    // Press and release fall in separate frames, so the game sees each of them.
    void Tap() {
        engine::Input::InjectPointerDown(0, {10.f, 10.f});
        Step();
        engine::Input::InjectPointerUp(0, {10.f, 10.f});
        Step();
    }

    static bool MainActive() {
        auto* active = SceneManager::GetActiveScene();
        return active && active->buildIndex() == 1;
    }

    bool SplashUnloaded() const { return !splash->isLoaded(); }

    engine::Scene* splash = nullptr; // scenes stay valid after unloading
    bool withPicture = true;
    Handle<SplashSceneLoader> loader;
};

TEST_F(SplashSceneLoaderTest, FullSequenceWaitsForTapThenCarriesRootsAndUnloadsSplash) {
    StartSplash();
    // Taken as a handle because the prompt is checked again later, after the loader may have been
    // destroyed with its scene.
    Handle<GameObject> prompt = loader->tapToContinue;
    ASSERT_TRUE(StepUntil([&] { return prompt->activeSelf(); }, 300));
    EXPECT_FLOAT_EQ(loader->progressBar->fillAmount, 1.f);
    EXPECT_FLOAT_EQ(loader->LogoRenderer->transform()->localScale().x, 0.f);
    EXPECT_LE(loader->colorScreen->color.a, 0.f);
    // The main scene is loaded but held back until the tap.
    Step(120);
    // The scene may be missing from the list or listed but not loaded: both count as held back.
    // The missing MainRoot confirms that its builder has not run.
    EXPECT_FALSE(SceneManager::GetSceneByName("LoaderTestMain") &&
                 SceneManager::GetSceneByName("LoaderTestMain")->isLoaded());
    EXPECT_FALSE(GameObject::Find("MainRoot"));

    Tap();
    EXPECT_FALSE(prompt->activeSelf());
    ASSERT_TRUE(StepUntil([] { return MainActive(); }, 60));
    // Activation and unloading are awaited separately, because the splash scene stays loaded for a
    // while after the main one becomes active.
    ASSERT_TRUE(StepUntil([&] { return SplashUnloaded(); }, 120));
    Step();

    engine::Scene* main = SceneManager::GetActiveScene();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    GameObject* carried = GameObject::Find("Carried");
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->scene(), main);
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_FALSE(loader); // its branch went with the splash scene
    EXPECT_GE(fakes().notifications->cancelAllCount, 1);
}

// An early tap is remembered in canLoadScene, so the main scene activates later without a second
// one. The prompt still comes up at the end of the sequence and disappears only when the splash is
// unloaded.
TEST_F(SplashSceneLoaderTest, TapDuringLogoCountsAndPromptStaysUntilUnload) {
    StartSplash();
    Step(20); // the logo is shrinking
    Handle<GameObject> prompt = loader->tapToContinue;
    ASSERT_FALSE(prompt->activeSelf());
    Tap();
    EXPECT_TRUE(SplashSceneLoader::canLoadScene);
    ASSERT_TRUE(StepUntil([] { return MainActive(); }, 300));
    EXPECT_TRUE(prompt && prompt->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return SplashUnloaded(); }, 120));
    Step();
    EXPECT_FALSE(prompt);
}

TEST_F(SplashSceneLoaderTest, ShortSequenceActivatesWithoutTapAndKeepsSplash) {
    // Must be set before StartSplash, which loads the scene and so runs BuildSplash.
    withPicture = false;
    StartSplash();
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("MainRoot") != nullptr; }, 120));
    // The flag is static. Finding it false shows that the main scene was activated without any tap
    // being recorded.
    EXPECT_FALSE(SplashSceneLoader::canLoadScene);
    // Gives an unload plenty of frames to happen, so the checks below show that the splash stays
    // loaded and active.
    Step(120);
    EXPECT_TRUE(splash->isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "LoaderTestSplash");
    EXPECT_LE(loader->colorScreen->color.a, 0.f);
    EXPECT_EQ(GameObject::Find("Carried")->scene()->name(), "LoaderTestSplash");
}

TEST_F(SplashSceneLoaderTest, MusicLevelFromStoreOrDefault) {
    struct Case {
        bool stored;
        float level;
        float expected;
    };
    for (const Case c : {Case{false, 0.f, 0.8f}, Case{true, 0.25f, 0.25f}}) {
        SCOPED_TRACE(c.expected);
        // Clears what an earlier case may have stored, so the first case really has no level and
        // gets the default of 0.8.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetFloat("MUSIC_LEVEL", c.level);
        SceneManager::LoadScene(0);
        Step();
        ASSERT_TRUE(loader);
        // The level must reach both the global listener and the loader's own audio source.
        EXPECT_FLOAT_EQ(engine::AudioListener::volume, c.expected);
        EXPECT_FLOAT_EQ(loader->GetComponent<engine::AudioSource>()->volume, c.expected);
    }
}

} // namespace
