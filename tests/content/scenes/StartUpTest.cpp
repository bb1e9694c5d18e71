// A new player's first start of the real game: the framework's start-up in the splash (privacy
// notice, age gate, consent), then the aquarium with the first tutorial.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

#include "framework/SplashScreen/AgeGateNumpad.h"
#include "framework/SplashScreen/GDPRPopUp.h"
#include "framework/SplashScreen/SplashScreenController.h"

#include "game/Tutorial/TutorialManager.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Starts the game from its first scene with no earlier answers and plays the new player until the
// main scene is up. One condition, run again after each frame, both presses whatever the splash is
// showing and tells when the start-up is over. The answers are then read from the prefs twice, on
// arrival and ten frames later, when the tutorial is there. FindButton() gives null when the path
// or the button is missing.
engine::Button* FindButton(GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

class StartUpTest : public engine::test::HeadlessTest {};

TEST_F(StartUpTest, NewPlayerMeetsNoticeAgeGateAndConsentThenTheAquarium) {
    content::RegisterScenes();
    fakes().deviceClock->SetUtcOffset(engine::TimeSpan::FromHours(1));
    engine::SceneManager::LoadScene(0);

    bool sawNotice = false, sawGate = false;
    // The condition has side effects: it answers the notice and the gate as they turn up, so the
    // test needs no fixed number of frames for each step.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (auto* notice = engine::FindObjectOfType<fw::GDPRPopUp>(); notice && notice->IsGDPROn()) {
                sawNotice = true;
                // The notice has a portrait and a landscape form; the button has to be pressed on
                // the one that is shown.
                GameObject* shown = notice->GDPRChildPortrait->activeSelf() ? notice->GDPRChildPortrait.Get()
                                                                            : notice->GDPRChildLandscape.Get();
                FindButton(shown, "Card/AcceptButton")->Press();
            }
            if (auto* gate = engine::FindObjectOfType<fw::AgeGateNumpad>()) {
                sawGate = true;
                // Types 3, then 0, then confirms, which gives the age of 30 expected below.
                for (const char* key : {"Card/Key3", "Card/Key0", "Card/OkButton"})
                    FindButton(gate->gameObject(), key)->Press();
            }
            // The main scene being active is not enough: the splash controller must be gone too,
            // or the start-up could still be finishing.
            auto* active = engine::SceneManager::GetActiveScene();
            return active && active->buildIndex() == content::MainScene::kBuildIndex &&
                   engine::FindObjectOfType<fw::SplashScreenController>() == nullptr;
        },
        3000));

    EXPECT_TRUE(sawNotice);
    EXPECT_TRUE(sawGate);
    EXPECT_EQ(fakes().consent->gatherCount, 1);
    // 999 is only the fallback for a missing key, so an age that was never saved cannot pass.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", 999), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MySessions", 1), 2);
    // The aquarium runs its first tutorial, and the first-run wipe kept the answers just given.
    Step(10);
    EXPECT_NE(game::TutorialManager::instance.Get(), nullptr);
    EXPECT_FALSE(game::TutorialManager::IsFirstTutorialDone());
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", 999), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("HasShownGDPR", 0), 1);
}

} // namespace
