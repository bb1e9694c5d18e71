/*
 * Runs the start-up as one coroutine, Sequence, which awaits its steps in turn while LoadScene
 * runs beside it and leaves its operation in asynOperation. The steps share data_, which must be
 * loaded before them, setSplashScreenSprite, which says whether the game picture is still to be
 * shown, and splashTimeEnd_, from which the final hold is counted. Answers are kept in
 * PlayerPrefs, so the notice and the age gate end at once when theirs is stored. A missing
 * template is logged and its step skipped; a missing set-up asset ends the sequence.
 */
#include "framework/SplashScreen/SplashScreenController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include "framework/Basic/SingularManager.h"
#include "framework/Core/CCPA.h"
#include "framework/CrossPromo/CrossPromotion.h"
#include "framework/SplashScreen/BasicSetupData.h"
#include "framework/SplashScreen/GDPRPopUp.h"

#include <algorithm>

namespace fw {

using engine::PlayerPrefs;

void SplashScreenController::Awake() {
    if (animationAudioSource) animationAudioSource->volume = PlayerPrefs::GetFloat(kMusicKey, 1.f);
}

void SplashScreenController::Start() { StartCoroutine(Sequence()); }

// Until the load has started, its progress counts as 0. Four seconds in with the load at 0.9, the
// lesser value is 4 / 10.01, about 0.4, and the band 0 to 0.3 holds the bar at 0.3. The lower
// bounds rise from step to step, so the bar moves on even if the load stalls.
void SplashScreenController::Progress(float lo, float hi) {
    if (!progressBar) return;
    float load = asynOperation ? asynOperation->progress() : 0.f;
    float byTime = (engine::Time::time() - startingTime_) / 10.01f;
    progressBar->fillAmount = engine::Mathf::Clamp(std::min(load, byTime), lo, hi);
}

bool SplashScreenController::HasImageSource(const BasicSetupData& data) const {
    return (!data.gameSplashSprite.empty() || data.sceneAsImage) && static_cast<bool>(gameSplashBackground);
}

void SplashScreenController::ShowLogo() {
    if (QLLogo) QLLogo->SetActive(true);
}

void SplashScreenController::ShowSplashImage(const BasicSetupData& data) {
    // Cleared so that StartAttribution does not show the picture a second time.
    setSplashScreenSprite = false;
    if (data.sceneAsImage) {
        // The main scene itself serves as the picture, so its activation is released early and the
        // background image is hidden.
        if (asynOperation) asynOperation->allowSceneActivation = true;
        if (gameSplashBackground) gameSplashBackground->gameObject()->SetActive(false);
    } else if (gameSplashBackground) {
        gameSplashBackground->gameObject()->SetActive(true);
        if (!data.gameSplashSprite.empty())
            gameSplashBackground->sprite = engine::Resources::Load<engine::Sprite>(data.gameSplashSprite);
    }
}

void SplashScreenController::ActivateSingular() {
    auto service = engine::platform::Platform::attribution();
    if (CCPA::isMinor())
        service->StopAllTracking();
    else
        service->ResumeAllTracking();
    SingularManager::InitializeService();
}

engine::Routine SplashScreenController::LoadScene() {
    asynOperation = engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Additive);
    // On failure asynOperation stays null; the later steps test for that, so the sequence still
    // runs to its end.
    if (asynOperation == nullptr) {
        engine::Log::Error("SplashScreenController: the main scene cannot be loaded");
        co_return;
    }
    // Holds the scene back until ShowSplashImage or ActivateMainScene sets this to true.
    asynOperation->allowSceneActivation = false;
    while (asynOperation && !asynOperation->isDone()) co_await engine::NextFrame();
}

// The start-up, step by step; each step is a routine awaited in turn.
engine::Routine SplashScreenController::Sequence() {
    data_ = BasicSetupData::Load();
    if (!data_) {
        engine::Log::Error("SplashImageData not found in Resources/BasicPackage. Please create one using the "
                           "Quenlox/BasicPackage/Create Basic Setup Data menu");
        // Nothing below can run without the asset.
        co_return;
    }
    const BasicSetupData& data = *data_;

    // For a global audience an unset age is stored before any step reads it, so AskAge finds an
    // answer and opens no gate.
    if (data.isGlobalAudience && PlayerPrefs::GetInt(kPlayerAgeKey, kAgeNeverAsked) == kAgeNeverAsked)
        PlayerPrefs::SetInt(kPlayerAgeKey, 36);

    const int utcHours = engine::platform::Platform::deviceClock()->UtcOffset().Hours();
    const bool europe = IsEuropeanBand(utcHours);
    // The editor counts as inside the band in every time zone, but the user type stored below
    // depends on europe alone: an editor at UTC+8 can show the notice and still stores "WW".
    const bool noticeBand = europe || engine::Application::isEditor();
    const bool noticeComplete = !(noticeBand && PlayerPrefs::GetInt(GDPRPopUp::kHasShownKey, 0) != 1);
    // A missing counter reads as 1 and each finished start-up adds 1, so the third launch reads 3
    // and is due, then the sixth. The result is taken once here and passed on, so the picture and
    // the ad step agree.
    const bool adDue =
        PlayerPrefs::GetInt(kTutorialFinishedKey, 0) == 1 && PlayerPrefs::GetInt(kSessionsKey, 1) % 3 == 0;

    if (QLLogo) QLLogo->SetActive(false);
    co_await engine::NextFrame();

    co_await StartCoroutine(PlayStudioAnimation());
    ShowGamePicture(noticeComplete, adDue);

    // The final hold counts from here unless an ad is shown, in which case ShowCrossPromotion
    // moves this time.
    splashTimeEnd_ = engine::Time::time();
    PlayerPrefs::SetString(kUserTypeKey, europe ? "EU" : "WW");
    Progress(0.1f, 0.4f);

    co_await StartCoroutine(ShowPrivacyNotice(noticeBand));
    co_await StartCoroutine(AskAge());
    co_await StartCoroutine(GatherConsent());
    StartAttribution();
    co_await StartCoroutine(ShowCrossPromotion(adDue));
    co_await StartCoroutine(ActivateMainScene());
    co_await StartCoroutine(FadeOut());

    // Counted only after the whole sequence, so a launch that is cut short does not bring the next
    // ad nearer. The saturating add keeps the counter from wrapping round at the top of its range.
    PlayerPrefs::SetInt(kSessionsKey, engine::Mathf::SaturatingAdd(PlayerPrefs::GetInt(kSessionsKey, 1), 1));
    engine::Destroy(gameObject());
}

// The studio animation plays while the main scene loads; it is cut after six seconds.
engine::Routine SplashScreenController::PlayStudioAnimation() {
    // Not awaited, so the load runs alongside the animation.
    StartCoroutine(LoadScene());
    if (splashAnimation && !splashAnimation->activeSelf()) splashAnimation->SetActive(true);
    startingTime_ = engine::Time::time();

    // Ends when the handle goes empty, whether the animation was destroyed elsewhere or by the cut
    // below. The destroyRequested test keeps the cut from being made again while the destruction
    // is pending.
    while (splashAnimation) {
        Progress(0.f, 0.3f);
        if (engine::Time::time() > startingTime_ + 6.f && !splashAnimation->destroyRequested()) {
            engine::Transform* parent = splashAnimation->transform()->parent();
            if (parent) engine::Destroy(parent->gameObject());
            engine::Destroy(splashAnimation.Get());
        }
        co_await engine::NextFrame();
    }
    if (canvasAnimation) engine::Destroy(canvasAnimation.Get());
}

// The game's picture behind the screens that follow, when nothing is left to ask.
void SplashScreenController::ShowGamePicture(bool noticeComplete, bool adDue) {
    const BasicSetupData& data = *data_;
    // Without loadScreenBefore the picture is put off while a notice, an age or an ad is
    // outstanding; setSplashScreenSprite then stays true and StartAttribution shows it later. With
    // loadScreenBefore the picture and the logo come up at once, behind the questions.
    if (!data.loadScreenBefore) {
        if (data.sceneAsImage && gameSplashBackground) gameSplashBackground->gameObject()->SetActive(true);
        if (noticeComplete && HasImageSource(data) &&
            PlayerPrefs::GetInt(kPlayerAgeKey, kAgeNeverAsked) != kAgeNeverAsked && !adDue)
            ShowSplashImage(data);
    } else if (HasImageSource(data)) {
        ShowSplashImage(data);
        ShowLogo();
    }
}

engine::Routine SplashScreenController::ShowPrivacyNotice(bool noticeBand) {
    const BasicSetupData& data = *data_;
    if (!noticeBand || PlayerPrefs::GetInt(GDPRPopUp::kHasShownKey, 0) != 0) co_return;
    engine::GameObject* go = data.GDPR ? engine::Instantiate(data.GDPR, transform()) : nullptr;
    engine::Handle<GDPRPopUp> notice = go ? go->GetComponent<GDPRPopUp>() : nullptr;
    if (!notice) {
        engine::Log::Error("SplashScreenController: the privacy notice template has no GDPRPopUp");
        co_return;
    }
    notice->SetGDPRStatus(true);
    // The handle is tested on each pass because the notice may be destroyed during the wait; that
    // ends the step just as IsGDPROn turning false does.
    while (notice && notice->IsGDPROn()) {
        co_await engine::WaitForSeconds(0.3f);
        Progress(0.2f, 0.5f);
    }
}

engine::Routine SplashScreenController::AskAge() {
    const BasicSetupData& data = *data_;
    Progress(0.25f, 0.55f);
    if (PlayerPrefs::GetInt(kPlayerAgeKey, kAgeNeverAsked) != kAgeNeverAsked) co_return;
    engine::Handle<engine::GameObject> gate =
        data.NumericAgeGate ? engine::Instantiate(data.NumericAgeGate, transform()) : nullptr;
    if (!gate) {
        engine::Log::Error("SplashScreenController: the age gate template is missing");
        co_return;
    }
    gate->SetActive(true);
    if (!data.loadScreenBefore) ShowLogo();
    co_await engine::WaitForSeconds(1.f);
    // The gate counts as finished once it is switched off or destroyed, looked at every 0.3 s.
    while (gate && gate->activeSelf()) {
        co_await engine::WaitForSeconds(0.3f);
        Progress(0.3f, 0.65f);
    }
}

// The consent step, for players who are not minors.
engine::Routine SplashScreenController::GatherConsent() {
    Progress(0.33f, 0.7f);
    if (CCPA::isMinor()) co_return;
    // Held by a shared pointer because the callback may arrive after this routine is gone, when a
    // reference to a local would dangle. The callback ignores its text, so the start-up goes on
    // whatever is reported.
    auto finished = std::make_shared<bool>(false);
    engine::platform::Platform::consent()->GatherConsent(false, [finished](const std::string&) { *finished = true; });
    // A named awaiter: g++ 12 mishandles a capturing lambda temporary inside co_await.
    engine::WaitUntil consentDone{[finished] { return *finished; }};
    co_await consentDone;
}

void SplashScreenController::StartAttribution() {
    ActivateSingular();
    if (!data_->loadScreenBefore) ShowLogo();
    if (!CCPA::isMinor()) SingularManager::RunEnablerRules();
    Progress(0.5f, 0.95f);
    // Still true when ShowGamePicture left the picture for later.
    if (setSplashScreenSprite) ShowSplashImage(*data_);
}

// The cross-promotion full-screen ad, every third launch once the tutorial is done.
engine::Routine SplashScreenController::ShowCrossPromotion(bool adDue) {
    const BasicSetupData& data = *data_;
    if (adDue) {
        co_await engine::WaitForSeconds(1.f);
        bool shown = CrossPromotion::Instance().ShowFullscreen(fullscreenpopup.Get());
        if (shown && fullscreenpopup && fullscreenpopup->childCount() > 0) {
            engine::Handle<engine::GameObject> ad = fullscreenpopup->GetChild(0)->gameObject();
            while (ad && ad->activeSelf()) {
                co_await engine::WaitForSeconds(0.3f);
                Progress(0.6f, 1.f);
            }
            if (!data.loadScreenBefore) OnStartLoading.Invoke();
            // Cuts the hold in ActivateMainScene to half a second: an ad found closed at 20.0 s
            // gives 19.5, so the hold ends at 20.5 instead of 21.0.
            splashTimeEnd_ = engine::Time::time() - 0.5f;
        }
    }
    // The event fires at most once per start-up: here when loadScreenBefore is set, above only
    // when it is not and an ad was shown.
    if (data.loadScreenBefore) OnStartLoading.Invoke();
}

// Holds the splash a second, then lets the main scene activate and merges the splash into it.
engine::Routine SplashScreenController::ActivateMainScene() {
    while (engine::Time::time() < splashTimeEnd_ + 1.f) co_await engine::WaitForSeconds(0.3f);

    if (asynOperation) {
        asynOperation->allowSceneActivation = true;
        while (!asynOperation->isDone()) {
            Progress(0.65f, 1.f);
            co_await engine::NextFrame();
        }
    }
    if (progressBar) progressBar->fillAmount = 1.f;
    // Removed ahead of the merge, so the splash scene's event system is not carried into the main
    // scene.
    if (eventSystem) engine::Destroy(eventSystem->gameObject());

    co_await engine::NextFrame();
    // If the load failed there is no second scene to merge into, hence the count.
    if (engine::SceneManager::sceneCount() >= 2)
        engine::SceneManager::MergeScenes(engine::SceneManager::GetSceneAt(0), engine::SceneManager::GetSceneAt(1));
}

engine::Routine SplashScreenController::FadeOut() {
    co_await engine::WaitForSecondsRealtime(1.f);
    while (gameSplashImage && gameSplashImage->alpha > 0.f) {
        // With a delta of 0.02 s each pass takes off 0.06, so a fade from 1 needs 17 passes; the
        // last may land a little below 0, which the loop test allows for.
        gameSplashImage->alpha -= 3.f * engine::Time::deltaTime();
        co_await engine::WaitForFixedUpdate();
    }
}

} // namespace fw
