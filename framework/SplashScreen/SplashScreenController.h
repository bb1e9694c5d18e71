#pragma once
// The framework's start-up in the splash scene. While the studio's animation plays it loads the
// main scene (build index 1) additively with activation held, then walks the player through the
// start-up steps in order: the privacy notice (European time band, until accepted), the age gate
// (until an age is stored), the consent step (not for minors), attribution by minor status, and
// on every third launch after the tutorial the cross-promotion full-screen ad. It then lets the
// main scene activate, merges the splash scene into it, fades the splash out and counts the
// launch. The progress bar follows the load, held inside a band for each step.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"

#include <memory>

namespace engine {
class AsyncOperation;
class AudioSource;
class CanvasGroup;
class EventSystem;
class Image;
} // namespace engine

namespace fw {

class BasicSetupData;

class SplashScreenController : public engine::MonoBehaviour {
public:
    static constexpr const char* kPlayerAgeKey = "PlayerAge";
    static constexpr const char* kTutorialFinishedKey = "TutorialFinished";
    static constexpr const char* kSessionsKey = "MySessions";
    static constexpr const char* kUserTypeKey = "UserType";
    static constexpr const char* kMusicKey = "MUSIC";
    static constexpr int kAgeNeverAsked = 999;

    engine::Handle<engine::GameObject> canvasAnimation;
    engine::Handle<engine::AudioSource> animationAudioSource;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Image> gameSplashBackground;
    engine::Handle<engine::CanvasGroup> gameSplashImage;
    engine::Handle<engine::GameObject> splashAnimation;
    engine::Handle<engine::GameObject> QLLogo;
    engine::Handle<engine::Transform> fullscreenpopup;
    engine::Handle<engine::EventSystem> eventSystem;

    static inline engine::Event<> OnStartLoading;

    bool setSplashScreenSprite = true;
    int sceneToLoad = 1;
    engine::AsyncOperation* asynOperation = nullptr;

    // The background load of sceneToLoad, activation held.
    virtual engine::Routine LoadScene();
    void ShowSplashImage(const BasicSetupData& data);
    // Stops or resumes attribution by minor status, then initialises it.
    void ActivateSingular();

    // The European time band of the privacy notice: whole UTC offset hours -2 to +3.
    static bool IsEuropeanBand(int utcHours) { return utcHours >= -2 && utcHours <= 3; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Sequence();
    // The steps of the sequence, in their order.
    engine::Routine PlayStudioAnimation();
    void ShowGamePicture(bool noticeComplete, bool adDue);
    engine::Routine ShowPrivacyNotice(bool noticeBand);
    engine::Routine AskAge();
    engine::Routine GatherConsent();
    void StartAttribution();
    engine::Routine ShowCrossPromotion(bool adDue);
    engine::Routine ActivateMainScene();
    engine::Routine FadeOut();
    // The bar's fill: the load's progress or the time since the start over 10.01 s, whichever
    // is less, held in [lo, hi].
    void Progress(float lo, float hi);
    bool HasImageSource(const BasicSetupData& data) const;
    void ShowLogo();

    std::shared_ptr<BasicSetupData> data_;
    float startingTime_ = 0.f;
    float splashTimeEnd_ = 0.f;
};

} // namespace fw
