#pragma once
// The game's own loader of the main scene, held by the splash scene: it loads the main scene
// additively behind the logo and a progress bar, waits for a tap, carries the splash scene's
// other root objects over into the main scene, fades the splash out and unloads it. Without a
// splash picture it runs a short sequence that only lets the main scene activate.
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class AsyncOperation;
class CanvasGroup;
class Image;
} // namespace engine

namespace game {

class SplashSceneLoader : public engine::MonoBehaviour {
public:
    static constexpr int splashBuildIndex = 0;
    static constexpr int mainBuildIndex = 1;
    static constexpr float defaultMusicLevel = 0.8f;

    // Full-screen colour cover faded out at the start.
    engine::Handle<engine::Image> colorScreen;
    // The splash picture; when unset the short sequence runs.
    engine::Handle<engine::CanvasGroup> gameSplashImage;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::GameObject> progressBG;
    // The "tap to continue" prompt.
    engine::Handle<engine::GameObject> tapToContinue;
    // The logo; the component's own image when unset.
    engine::Handle<engine::Image> LogoRenderer;

    // Set by the first press of the primary pointer.
    static inline bool canLoadScene = false;

    // Bound in the splash scene; starts the full or the short sequence.
    void LoadGame();

protected:
    // Sets the own audio source and the listener to the stored music level.
    void OnEnable() override;
    // Cancels the pending local notifications.
    void Start() override;
    // Watches for the tap.
    void Update() override;

private:
    engine::Routine FullSequence();
    engine::Routine ShortSequence();
    engine::Routine ShrinkLogo();
    engine::Image* logo();
    static void CancelNotifications();

    engine::AsyncOperation* load_ = nullptr;
    float lerp = 0.f;
};

} // namespace game
