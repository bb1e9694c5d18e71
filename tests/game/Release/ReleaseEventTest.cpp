/*
 * Plays the pet release sequence and the delayed evolution hook in a headless scene, moving time
 * by hand. The release test wires a canvas, a path and a release object, starts the sequence with
 * PositionEvent, and then checks the scene and the saved prefs at chosen moments. The hook test
 * stores a routine in a callback and counts how often it has run before and after the delay.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Release/ActivateEvolutionAnimation.h"
#include "game/Release/ReleaseEvent.h"
#include "game/Release/SerpentPath.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class ReleaseScene : public engine::test::HeadlessTest {};

TEST_F(ReleaseScene, SequenceHidesTheMenuOpensThePathAndRecordsThePetOnce) {
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    auto* canvasGo = GameObject::Create("Canvas");
    auto* cm = canvasGo->AddComponent<CanvasManager>();
    cm->hud.mainUI = GameObject::Create("Hud", canvasGo->transform());

    auto* pathGo = GameObject::Create("Path");
    pathGo->SetActive(false);
    auto* path = pathGo->AddComponent<SerpentPath>();

    auto* releaseGo = GameObject::Create("Release");
    // Inactive while its fields are filled in, so that the later SetActive(true) finds the path,
    // the net and the callback already wired.
    releaseGo->SetActive(false);
    auto* release = releaseGo->AddComponent<ReleaseEvent>();
    release->serpentPath = path;
    release->releaseNet = GameObject::Create("Net", releaseGo->transform());
    release->releaseNet->SetActive(false);
    int evolveOff = 0;
    release->disableEvolveButton = [&] { ++evolveOff; };
    AxolotlEvolution::SetAxolotlIdentifier(23);

    releaseGo->SetActive(true);
    EXPECT_TRUE(release->releaseNet->activeSelf());
    release->PositionEvent();
    EXPECT_FALSE(cm->hud.mainUI->activeSelf());
    EXPECT_EQ(evolveOff, 1);
    // The path is still closed at 0.5 s and open at 1.0 s with nothing counted yet. By 1.55 s the
    // net is gone and the pet is stored under index 0.
    StepSeconds(0.5);
    EXPECT_FALSE(pathGo->activeSelf());
    StepSeconds(0.5);
    EXPECT_TRUE(pathGo->activeSelf());
    EXPECT_EQ(SerpentPath::GetTotalPath(), 0);
    StepSeconds(0.55);
    EXPECT_FALSE(release->releaseNet->activeSelf());
    EXPECT_EQ(SerpentPath::GetTotalPath(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SERPENTPATH_COLORA_0", -1), 23);
    // Three idle seconds show that the finished sequence does not record the same pet again.
    StepSeconds(3);
    EXPECT_EQ(SerpentPath::GetTotalPath(), 1);
}

TEST_F(ReleaseScene, EvolutionHookRunsATenthOfASecondLater) {
    auto* hook = GameObject::Create("Hook")->AddComponent<ActivateEvolutionAnimation>();
    int runs = 0;
    struct Reveal {
        static engine::Routine Run(int* counter) {
            ++*counter;
            co_return;
        }
    };
    // The lambda only calls Run, which is the coroutine. Run takes the counter's address as a
    // parameter, and parameters are copied into the coroutine's frame, so the routine does not
    // depend on the lambda's captures staying alive.
    hook->waitForBFD = [&runs] { return Reveal::Run(&runs); };
    hook->ActivateAnimation();
    Step(3);
    EXPECT_EQ(runs, 0);
    StepSeconds(0.1);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace game
