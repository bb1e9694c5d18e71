// A start-up played by touches at the real buttons while the recorder runs, then replayed from
// its macro in a fresh process: the replay reaches the same stored state.
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/SaveReplayInputs.h"
#include "framework/ReplayInputsSystem/WriteReplayInputs.h"
#include "framework/SplashScreen/AgeGateNumpad.h"
#include "framework/SplashScreen/GDPRPopUp.h"
#include "framework/SplashScreen/SplashScreenController.h"

#include "content/qa/ReplaySystemTemplate.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector2;

// The stored keys whose values must match between the recorded run and the replay; a key left out
// of this list is not compared.
const char* const kKeys[] = {"PlayerAge", "HasShownGDPR", "MySessions", "UserType", "goodtears", "badtears"};

std::map<std::string, std::string> StoredState() {
    std::map<std::string, std::string> state;
    // Each key is read both as a number and as text, joined by a bar, so a difference in either
    // reading shows up. An absent key becomes "(none)", which keeps it distinct from one that
    // holds a default value.
    for (const char* key : kKeys)
        state[key] = PlayerPrefs::HasKey(key)
                         ? std::to_string(PlayerPrefs::GetInt(key, -1)) + "|" + PlayerPrefs::GetString(key, "")
                         : "(none)";
    return state;
}

class ReplayRoundTripTest : public engine::test::HeadlessTest {
protected:
    // Used for both the recorded and the replayed run, so that they start from the same scene,
    // clock offset and replay objects. Scenes are registered before scene 0 is loaded by index.
    void StartGame() {
        content::RegisterScenes();
        fakes().deviceClock->SetUtcOffset(engine::TimeSpan::FromHours(1));
        engine::SceneManager::LoadScene(0);
        content::qa::BuildReplaySystem();
    }
    // The main scene being active is not enough: the splash controller must be gone too, or the
    // start-up still counts as running.
    bool InAquarium() {
        auto* active = engine::SceneManager::GetActiveScene();
        return active && active->buildIndex() == content::MainScene::kBuildIndex &&
               engine::FindObjectOfType<fw::SplashScreenController>() == nullptr;
    }
    // Presses and lifts at the centre of the object at this path, then steps 20 frames before
    // returning. The target must have a RectTransform, as the cast is unchecked. A failed lookup
    // ends only this helper, not the calling test.
    void TapOn(GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        const Vector2 p = static_cast<engine::RectTransform*>(t)->worldRect().center();
        engine::Input::InjectPointerDown(0, p);
        engine::Input::InjectPointerUp(0, p);
        Step(20);
    }
};

TEST_F(ReplayRoundTripTest, ARecordedStartUpReplaysToTheSameStoredState) {
    StartGame();
    fw::WriteReplayInputs::Instance()->StartRecordingNow();
    bool answeredNotice = false, answeredGate = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (auto* notice = engine::FindObjectOfType<fw::GDPRPopUp>();
                notice && notice->IsGDPROn() && !answeredNotice) {
                // Set before stepping, so the notice is answered once even if it is still found on
                // later polls.
                answeredNotice = true;
                Step(60); // a player taps once the card has come in
                // Chosen after the wait, so the tap goes to whichever layout is active at that
                // moment.
                GameObject* shown = notice->GDPRChildPortrait->activeSelf() ? notice->GDPRChildPortrait.Get()
                                                                            : notice->GDPRChildLandscape.Get();
                TapOn(shown, "Card/AcceptButton");
            }
            if (auto* gate = engine::FindObjectOfType<fw::AgeGateNumpad>(); gate && !answeredGate) {
                answeredGate = true;
                Step(60);
                // Keys 2 and 7, then OK, enter the age 27 that is checked below.
                for (const char* key : {"Card/Key2", "Card/Key7", "Card/OkButton"}) TapOn(gate->gameObject(), key);
            }
            return InAquarium();
        },
        3000));
    Step(30);
    fw::WriteReplayInputs::Instance()->StopRecording();
    const std::string macro = fw::SaveReplayInputs::Instance()->GetReplayAsString();
    // Taken, like the macro, before the second SetUp replaces the run they describe.
    const auto recorded = StoredState();
    // Without both taps in the recording, matching states would prove little.
    ASSERT_TRUE(answeredNotice && answeredGate);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge", 0), 27);

    // A fresh process, the same seed: only the macro plays.
    HeadlessTest::SetUp();
    StartGame();
    fw::ReadReplayInputs::Instance()->StartReadingFile(macro);
    ASSERT_TRUE(StepUntil([] { return !fw::ReadReplayInputs::Instance()->IsReading(); }, 3000));
    // The macro may run out before the splash has finished, so arrival gets its own wait.
    ASSERT_TRUE(StepUntil([this] { return InAquarium(); }, 600));
    // The same 30 frames the recorded run had after arriving.
    Step(30);
    EXPECT_EQ(StoredState(), recorded);
}

} // namespace
