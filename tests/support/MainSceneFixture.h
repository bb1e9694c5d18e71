#pragma once
// The game as a player starts it, headless: a data folder of its own, the splash tapped through
// into the aquarium, and taps, drags, keys and the wheel at the screen points of the real
// objects. Header only, as tests/support links the engine alone; only tests that link the
// content layer include it.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DateTime.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/AudioManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"

#include "content/fonts/RegisterFontAssets.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"

#include "support/FeatureTutorials.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::test {

class MainSceneFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        OpenStore();
        content::RegisterFontAssets(); // as the app does, so labels take each language's font
        content::RegisterScenes(content::SplashLoader::Game);
    }

    // The program's start: a fresh process on the same data folder.
    void Restart() {
        PlayerPrefs::Save();
        HeadlessTest::SetUp();
        OpenStore();
        content::RegisterFontAssets();
    }

    // Both clocks, the trusted one and the device's, at one moment.
    void ClocksAt(DateTime t) {
        fakes().trustedClock->Set(t);
        fakes().deviceClock->Set(t);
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

    // What a player who finished the first tutorial leaves in the store: the tutorial's flag and
    // the baby hatched from its egg. Set before the first splash.
    static void FinishedFirstTutorial() {
        PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
        game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::BABY));
        PlayerPrefs::SetInt(game::AxolotlEvolution::currentAxolotlDataName, 3);
    }

    // A player past the first tutorial, in the aquarium: the first run's pet, then a restart.
    // Unless told, past the feature tutorials too.
    void AfterTheFirstTutorial(bool featureTutorialsSeen = true) {
        ThroughTheSplash();
        PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
        if (featureTutorialsSeen) MarkFeatureTutorialsSeen();
        PlayerPrefs::SetInt(game::FirstTutorial::tutorialFinishedKey, 1);
        Restart();
        ThroughTheSplash();
    }

    static bool InMain() {
        auto* active = SceneManager::GetActiveScene();
        return active && active->buildIndex() == content::MainScene::kBuildIndex &&
               !(SceneManager::GetSceneByName(content::SplashScene::kName));
    }

    // The screen point at the middle of an interface object, by its path.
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

    static Vector2 PetOnScreen() {
        GameObject* pet = GameObject::Find("Axolotl");
        EXPECT_NE(pet, nullptr);
        return pet ? ScreenPointOfWorld(pet->transform()->position()) : Vector2{};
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

    // The first tutorial's text box shows this line.
    static bool Shows(game::Game::rowIds row) {
        GameObject* go = GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog/Text");
        return go && go->GetComponent<TextLabel>()->text == game::LanguageWizard::GetGameText(row);
    }

    // The sound effects playing now.
    static std::vector<game::eSoundClips> SoundsPlaying() {
        std::vector<game::eSoundClips> out;
        // The effects' sources sit on the manager itself; the music plays on a child.
        for (auto* s : game::AudioManager::instance->gameObject()->GetComponents<AudioSource>()) {
            if (s->isPlaying() && s->clip) out.push_back(static_cast<game::eSoundClips>(s->clip->index));
        }
        return out;
    }

    void Press(Vector2 p) { Input::InjectPointerDown(0, p); }
    void Lift(Vector2 p) { Input::InjectPointerUp(0, p); }

    void TapAt(Vector2 p) {
        Press(p);
        Step();
        Lift(p);
        Step();
    }
    void Tap(const std::string& path) { TapAt(ScreenPointOf(path)); }

    // The tutorial's text box: a tap completes the typing, the next one continues.
    void TapToContinue() {
        const Vector2 box = ScreenPointOf("TutorialCanvas/FirstTutorial/PopUp/Dialog");
        TapAt(box);
        StepSeconds(0.6);
        TapAt(box);
    }

    // Presses at `from`, moves to `to` over `frames` frames and lets go there.
    void DragFromTo(Vector2 from, Vector2 to, int frames = 10) {
        Press(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Input::InjectPointerMove(0, from + (to - from) * t);
            Step();
        }
        Lift(to);
        Step();
    }

    // Drags from `from` to the pet, holds there while it comes, and lets go over it.
    void DragToPet(Vector2 from, int holdFrames = 60) {
        Press(from);
        Step();
        Input::InjectPointerMove(0, {from.x, from.y + 30.f});
        Step();
        for (int i = 0; i < holdFrames; ++i) {
            Input::InjectPointerMove(0, PetOnScreen());
            Step();
        }
        Lift(PetOnScreen());
        Step();
    }

    // One press of a key, and the frame after it.
    void PressKey(KeyCode key) {
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        Step();
    }
    void Back() { PressKey(KeyCode::Escape); }

    // One turn of the wheel over a point.
    void WheelAt(Vector2 p, Vector2 notches) {
        Input::InjectMouseHover(p);
        Input::InjectScroll(notches);
        Step();
    }

    ScratchDir dataDir;

private:
    void OpenStore() { ASSERT_TRUE(PlayerPrefs::OpenSqlite(dataDir.path() / "prefs.sqlite3")); }
};

} // namespace engine::test
