/*
 * Runs the whole start-up sequence headless, from loading scene 0 to the arrival in the main
 * scene. Launch sets the clock's UTC offset and loads the splash; PlayThrough then steps frames,
 * presses the real buttons of whatever is on show and notes what it saw. The tests judge those
 * notes together with the stored preferences, which carry the accepted notice, the age, the user
 * type and the session count.
 */
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "framework/Core/Quen.h"
#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/SplashScreen/AgeGateNumpad.h"
#include "framework/SplashScreen/GDPRPopUp.h"
#include "framework/SplashScreen/SplashScreenController.h"

#include "content/scenes/FrameworkSplash.h"
#include "content/scenes/StudioLogoAnimation.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Gives null both when the path leads nowhere and when the object found has no Button.
engine::Button* FindButton(GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

class FrameworkSplashTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The main scene is a single named object at index 1; finding that name later proves the
        // splash handed over.
        engine::SceneManager::RegisterScene("StandInMain", 1, [](engine::Scene&) { GameObject::Create("MainRoot"); });
        content::UseFrameworkSplash("FrameworkSplashUnderTest");
    }

    // The sequence reads the device's UTC offset as it begins.
    fw::SplashScreenController* Launch(int utcHours) {
        // The offset must be in place before the scene loads, or the sequence would choose its
        // region from the old one.
        fakes().deviceClock->SetUtcOffset(engine::TimeSpan::FromHours(utcHours));
        engine::SceneManager::LoadScene(0);
        Step();
        return engine::FindObjectOfType<fw::SplashScreenController>();
    }

    // Plays the start-up as a 30-year-old would, through the built buttons; records what showed.
    bool PlayThrough() {
        // The lambda is called again and again as frames pass, so it acts on whatever is showing
        // at that moment. If the hand-over has not happened within 3000 steps the result is false.
        return StepUntil(
            [&] {
                if (auto* notice = engine::FindObjectOfType<fw::GDPRPopUp>(); notice && notice->IsGDPROn()) {
                    sawNotice = true;
                    // Noted before the button is pressed, while the notice is still up.
                    animationGoneBeforeNotice = GameObject::Find("CanvasAnimation") == nullptr;
                    // The notice has a portrait and a landscape layout, and only the active one
                    // can be answered as a user would.
                    GameObject* shown = notice->GDPRChildPortrait->activeSelf() ? notice->GDPRChildPortrait.Get()
                                                                                : notice->GDPRChildLandscape.Get();
                    FindButton(shown, "Card/AcceptButton")->Press();
                }
                if (auto* gate = engine::FindObjectOfType<fw::AgeGateNumpad>()) {
                    sawGate = true;
                    // Also true when no notice was seen, so on its own it proves little; the
                    // European test checks sawNotice as well.
                    gateAfterNotice = PlayerPrefs::GetInt("HasShownGDPR", 0) == 1 || !sawNotice;
                    // Types 3, then 0, then confirms, which stores the age 30.
                    for (const char* key : {"Card/Key3", "Card/Key0", "Card/OkButton"})
                        FindButton(gate->gameObject(), key)->Press();
                }
                // Both halves are needed: the main scene may already be there while the splash
                // controller is still at work.
                return GameObject::Find("MainRoot") != nullptr &&
                       engine::FindObjectOfType<fw::SplashScreenController>() == nullptr;
            },
            3000);
    }

    // Every test gets a new fixture object, so these start false each time.
    bool sawNotice = false, sawGate = false, gateAfterNotice = false, animationGoneBeforeNotice = false;
};

TEST_F(FrameworkSplashTest, SceneHoldsTheSplashSequenceWired) {
    auto* splash = Launch(8);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->canvasAnimation);
    ASSERT_TRUE(splash->splashAnimation);
    // The controller holds only the object; this makes sure the animation that drives it is
    // attached.
    EXPECT_NE(splash->splashAnimation->GetComponent<content::StudioLogoAnimation>(), nullptr);
    EXPECT_TRUE(splash->animationAudioSource);
    EXPECT_TRUE(splash->progressBar);
    EXPECT_TRUE(splash->gameSplashBackground);
    EXPECT_TRUE(splash->gameSplashImage);
    EXPECT_TRUE(splash->QLLogo);
    EXPECT_TRUE(splash->fullscreenpopup);
    EXPECT_TRUE(splash->eventSystem);
    ASSERT_NE(fw::Quen::Instance(), nullptr);
    EXPECT_NE(fw::Quen::PopUp(), nullptr);
    EXPECT_NE(fw::Quen::TimeManager(), nullptr);
}

TEST_F(FrameworkSplashTest, FirstLaunchInTheEuropeanBand) {
    // One hour ahead of UTC falls inside the band that gets the privacy notice and the user type
    // "EU".
    ASSERT_NE(Launch(1), nullptr);
    ASSERT_TRUE(PlayThrough());

    EXPECT_TRUE(sawNotice);
    EXPECT_TRUE(animationGoneBeforeNotice) << "the studio animation plays first";
    EXPECT_TRUE(sawGate);
    EXPECT_TRUE(gateAfterNotice);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", 0), 1);
    // The fallback 999 keeps an age that was never stored apart from a real answer.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", 999), 30);
    EXPECT_EQ(fakes().consent->gatherCount, 1) << "an adult is asked for consent";
    EXPECT_TRUE(fakes().attribution->initialized);
    EXPECT_EQ(PlayerPrefs::GetString("UserType"), "EU");
    // Without a stored value this reads 1, so 2 shows that the launch was counted.
    EXPECT_EQ(PlayerPrefs::GetInt("MySessions", 1), 2);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << "the splash was merged into the main scene";
    EXPECT_EQ(GameObject::Find("SplashCanvas"), nullptr);
    // The root object and its popup stack stay for the session.
    ASSERT_NE(fw::Quen::PopUp(), nullptr);
    EXPECT_FALSE(fw::Quen::PopUp()->IsAnyPopupOpen());
}

TEST_F(FrameworkSplashTest, OutOfTheBandTheNoticeIsSkipped) {
    ASSERT_NE(Launch(-3), nullptr);
    ASSERT_TRUE(PlayThrough());
    EXPECT_FALSE(sawNotice);
    EXPECT_TRUE(sawGate);
    // The flag stays unset when the notice is skipped, so it tells whether the notice was
    // accepted, not just whether start-up finished.
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("UserType"), "WW");
    EXPECT_EQ(PlayerPrefs::GetInt("MySessions", 1), 2);
}

TEST_F(FrameworkSplashTest, StudioAnimationEndsItselfBeforeTheCut) {
    PlayerPrefs::SetInt("PlayerAge", 30);
    // A handle turns false once its object is destroyed, so it can be polled across frames where a
    // plain pointer would dangle.
    engine::Handle<GameObject> canvas = Launch(8)->canvasAnimation;
    ASSERT_TRUE(StepUntil([&] { return !canvas; }, 600));
    // The step limit above only bounds the wait; the actual requirement is this one, in seconds of
    // game time.
    EXPECT_LT(engine::Time::time(), 5.f);
}

} // namespace
