/*
 * Loads the main scene on top of the splash scene with activation held back, plays the logo
 * animation, then lets the scene in. LoadGame picks the sequence: with a splash image,
 * FullSequence waits for a press, moves objects over and unloads the splash scene; without one,
 * ShortSequence activates as soon as the load and the logo are done. Update and FullSequence meet
 * in the static canLoadScene flag. Both sequences reset lerp before awaiting ShrinkLogo, which
 * counts with it.
 */
#include "game/Splash/SplashSceneLoader.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "game/Notifications/NotificationController.h"

#include <algorithm>

namespace game {
namespace {

// The flag is static and outlives the component; left set, it would let the next FullSequence
// through without a press.
engine::ProcessResetRegistration resetLoader{"SplashSceneLoader", [] { SplashSceneLoader::canLoadScene = false; }};

bool PrimaryPointerPressed() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

} // namespace

void SplashSceneLoader::OnEnable() {
    const float level = engine::PlayerPrefs::GetFloat("MUSIC_LEVEL", defaultMusicLevel);
    if (auto* source = GetComponent<engine::AudioSource>()) source->volume = level;
    engine::AudioListener::volume = level;
}

void SplashSceneLoader::Start() {
    // Pending reminders are pointless once the player is back.
    CancelNotifications();
}

void SplashSceneLoader::Update() {
    // The flag works as a latch: after the first press, later ones are ignored.
    if (canLoadScene || !PrimaryPointerPressed()) return;
    if (tapToContinue) tapToContinue->SetActive(false);
    canLoadScene = true;
}

void SplashSceneLoader::LoadGame() {
    if (gameSplashImage)
        StartCoroutine(FullSequence());
    else
        StartCoroutine(ShortSequence());
}

void SplashSceneLoader::CancelNotifications() { NotificationController::CancelNotifications(); }

// The assigned renderer wins over an image on this object. The result can be null, which both
// callers check.
engine::Image* SplashSceneLoader::logo() {
    if (LogoRenderer) return LogoRenderer.Get();
    return GetComponent<engine::Image>();
}

engine::Routine SplashSceneLoader::ShrinkLogo() {
    auto* image = logo();
    if (!image) co_return;
    engine::Transform* t = image->transform();
    // The loop ends only once lerp has passed 1, so the last step uses k = 1 and leaves the scale
    // at exactly zero. From 1.08, the first steps give 0.972 (k = 0.1) and about 0.778 (k = 0.2).
    // A lerp left above 1 by an earlier run would skip the loop.
    while (lerp <= 1.f) {
        lerp += 0.1f;
        // Each step moves a growing share of what is left toward nothing.
        const float k = std::min(lerp, 1.f);
        const engine::Vector3 s = t->localScale();
        t->SetLocalScale({s.x + (0.f - s.x) * k, s.y + (0.f - s.y) * k, s.z + (0.f - s.z) * k});
        co_await engine::WaitForFixedUpdate();
    }
}

engine::Routine SplashSceneLoader::FullSequence() {
    lerp = 0.f;
    load_ = engine::SceneManager::LoadSceneAsync(mainBuildIndex, engine::LoadSceneMode::Additive);
    if (!load_) co_return;
    // Keeps the loaded scene from appearing while the animation runs; progress then stops at 0.9
    // until this is set to true.
    load_->allowSceneActivation = false;
    co_await engine::WaitForSeconds(0.6f);

    gameSplashImage->gameObject()->SetActive(true);
    if (auto* image = logo()) image->transform()->SetLocalScale({1.08f, 1.08f, 1.08f});
    co_await engine::WaitForSeconds(0.1f);

    co_await ShrinkLogo();

    // Takes about ten fixed steps from full alpha. The handle is tested on every pass because the
    // screen can be destroyed between steps.
    while (colorScreen && colorScreen->color.a > 0.f) {
        colorScreen->color.a -= 0.1f;
        co_await engine::WaitForFixedUpdate();
    }

    // The prompt shows once the load is as far as it goes without activation.
    for (;;) {
        const float progress = load_->progress();
        // The bar shows raw progress, so 0.45 fills 45 percent, and it jumps from just under 0.9
        // to full.
        if (progress < 0.9f) {
            if (progressBar) progressBar->fillAmount = progress;
        } else {
            if (progressBar) progressBar->fillAmount = 1.f;
            if (tapToContinue) tapToContinue->SetActive(true);
            break;
        }
        co_await engine::NextFrame();
    }

    while (!canLoadScene) co_await engine::NextFrame();
    load_->allowSceneActivation = true;

    // Activation is not immediate. The splash scene is at index 0 and the added one at index 1,
    // which must exist and be loaded before anything is moved into it.
    while (!(engine::SceneManager::GetSceneAt(1) && engine::SceneManager::GetSceneAt(1)->isLoaded()))
        co_await engine::NextFrame();

    engine::Scene* main = engine::SceneManager::GetSceneAt(1);
    // Read before SetActiveScene below, while the splash scene is still the active one.
    engine::Scene* splash = engine::SceneManager::GetActiveScene();
    engine::GameObject* ownBranch = transform()->root()->gameObject();
    if (splash && splash != main) {
        // The other root objects move to the main scene so that they survive the unload. This
        // component's own root stays behind and goes with the splash scene.
        for (engine::GameObject* root : splash->GetRootGameObjects())
            if (root != ownBranch) engine::SceneManager::MoveGameObjectToScene(root, main);
    }
    engine::SceneManager::SetActiveScene(main);

    // The image fades only now, with the main scene active behind it, in about twenty steps.
    while (gameSplashImage && gameSplashImage->alpha > 0.f) {
        gameSplashImage->alpha -= 0.05f;
        co_await engine::WaitForFixedUpdate();
    }
    co_await engine::WaitForFixedUpdate();

    // If their root was moved to the main scene, the unload below would not remove these two, so
    // they are destroyed explicitly.
    if (progressBG) engine::Destroy(progressBG.Get());
    if (progressBar) engine::Destroy(progressBar->gameObject());
    // Found by build index because the active scene is now the main one. The unload comes last
    // since it takes away the object that runs this coroutine.
    if (engine::Scene* splashScene = engine::SceneManager::GetSceneByBuildIndex(splashBuildIndex);
        splashScene && splashScene->isLoaded())
        engine::SceneManager::UnloadSceneAsync(splashScene);
}

// Never looks at canLoadScene, so no press is needed. The logo shrinks only after the load has
// reached 0.9, whereas FullSequence shrinks it while loading may still be going on.
engine::Routine SplashSceneLoader::ShortSequence() {
    CancelNotifications();
    lerp = 0.f;
    load_ = engine::SceneManager::LoadSceneAsync(mainBuildIndex, engine::LoadSceneMode::Additive);
    if (!load_) co_return;
    load_->allowSceneActivation = false;
    while (load_->progress() < 0.9f) {
        engine::Log::Info("Loading the main scene: " + engine::Culture::FormatFloat(load_->progress(), "0.0"));
        co_await engine::NextFrame();
    }
    co_await ShrinkLogo();
    load_->allowSceneActivation = true;
    // The scene is let in before this fade starts; at 0.06 a step, full alpha takes 17 steps.
    while (colorScreen && colorScreen->color.a > 0.f) {
        colorScreen->color.a -= 0.06f;
        co_await engine::WaitForFixedUpdate();
    }
    co_await engine::WaitForFixedUpdate();
}

} // namespace game
