/*
 * Drives the camera's drag, release slide, lock, follow and centring in a small headless scene,
 * then checks the logging of two process-wide gates. The fixture builds a camera and a background
 * collider. Tests either call the drag's pointer methods directly or send touches through the
 * input module, then read the camera's x. A press has to come before drags and a release, and
 * follow moves the camera only as frames are stepped. The lock is static, so it belongs to the
 * process and not to one drag object.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Screen.h"
#include "engine/input/TouchPhase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"

#include "game/Camera/CameraBehaviour.h"
#include "game/Camera/CameraDrag.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Pet/SpriteController.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/HeadlessFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace game {
namespace {

using engine::Vector3;

class CameraDragTest : public engine::test::HeadlessTest {
protected:
    // At 1600x900 and orthographic size 5 the view is 10 units high and about 17.8 wide, so 90
    // pixels make one world unit. The pixel positions and expected distances in the tests rest on
    // these numbers.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Screen::SetResolution(1600, 900);
        auto* camGo = engine::GameObject::Create("Main Camera");
        camGo->transform()->SetPosition({0, 0, -10});
        camGo->tag = "MainCamera";
        cam = camGo->AddComponent<engine::Camera>();
        cam->orthographicSize = 5.f;
        auto* dragGo = engine::GameObject::Create("Drag");
        // Larger than the view, so a touch that misses other colliders still lands on the
        // background.
        dragGo->AddComponent<engine::BoxCollider2D>(engine::Vector2{40.f, 20.f});
        drag = dragGo->AddComponent<CameraDrag>();
        Step();
    }

    float camX() const { return cam->transform()->position().x; }

    engine::Camera* cam = nullptr;
    CameraDrag* drag = nullptr;
};

TEST_F(CameraDragTest, DragPastTheEdgeStopsAtTheClamp) {
    // Half the view is 5 * 16 / 9 = 8.889 units wide; taken from a limit of 10 it leaves 1.111,
    // and the factor 0.995 brings that to about 1.106. Vertically, 10 - 5 leaves 5 before the same
    // factor.
    EXPECT_NEAR(drag->ClampX(), (10.f - 5.f * 16.f / 9.f) * 0.995f, 1e-5f);
    EXPECT_NEAR(drag->ClampX(), 1.106f, 1e-3f);
    EXPECT_NEAR(drag->ClampY(), 5.f * 0.995f, 1e-5f);
    drag->PointerDown({800, 450, 0});
    // 2 * 5 / 900 world units per pixel: 90 px is one unit, leftward drag moves the camera right.
    drag->Drag({710, 450, 0});
    EXPECT_NEAR(camX(), 1.f, 1e-4f);
    // 700 pixels left of the press would be 7.78 units, far past the clamp, so the camera stops at
    // the limit. The 150 pixels of vertical movement must leave y alone.
    drag->Drag({100, 300, 0});
    EXPECT_NEAR(camX(), drag->ClampX(), 1e-5f);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 0.f); // the drag moves x only
    drag->Drag({1600, 450, 0});
    EXPECT_NEAR(camX(), -drag->ClampX(), 1e-5f);
}

TEST_F(CameraDragTest, FastReleaseSlidesAtMostTheLongestStepFor22Frames) {
    // With the usual limit the camera would already rest at about 1.106 units from the centre and
    // have no room to slide.
    drag->limitMaxX = 100.f; // room enough that the clamp never stops the slide
    drag->PointerDown({800, 450, 0});
    drag->Drag({1000, 450, 0});
    drag->Drag({1400, 450, 0});
    drag->PointerUp();
    EXPECT_FALSE(drag->isDragging);
    std::vector<float> steps;
    // The camera's x just before the release: 600 pixels to the right at 10 / 900 units per pixel
    // put it at -6.667. The slide goes on towards negative x, so last - camX() is positive.
    float last = -(600.f * 10.f / 900.f);
    // The first step runs at the release.
    for (int frame = 0; frame < 100; ++frame) {
        const float step = last - camX();
        if (step != 0.f) steps.push_back(step);
        last = camX();
        // Checked after the step is recorded, so the movement of the final sliding frame is still
        // counted.
        if (!drag->isSliding()) break;
        Step();
    }
    // The first step is capped at 0.15 and each later one is 0.95 of the one before. Step 22 is
    // 0.15 * 0.95^21 = 0.0511, still above 0.05; the next would be 0.0485, which ends the slide.
    ASSERT_EQ(steps.size(), 22u);
    EXPECT_NEAR(steps.front(), 0.15f, 1e-5f);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i], steps[i - 1] * 0.95f, 1e-5f);
    EXPECT_GT(steps.back(), 0.05f);
    EXPECT_LE(drag->slideVector.magnitude(), 0.05f);
}

TEST_F(CameraDragTest, LockedDragAndReleaseDoNothingButPointerDownStillRecords) {
    CameraDrag::Locked = true;
    drag->PointerDown({800, 450, 0});
    // The lock is not consulted on press, only on drag and release, so the flag goes up here and
    // the locked release below cannot take it down.
    EXPECT_TRUE(drag->isDragging);
    drag->Drag({500, 450, 0});
    EXPECT_FLOAT_EQ(camX(), 0.f);
    drag->PointerUp();
    EXPECT_TRUE(drag->isDragging); // stays set while locked
    EXPECT_FALSE(drag->isSliding());
}

TEST_F(CameraDragTest, BackgroundTapClosesTheFoodMenuExceptDuringTheFirstTutorial) {
    auto* ui = engine::GameObject::Create("Canvas");
    auto* canvas = ui->AddComponent<CanvasManager>();
    canvas->hud.foodMenu = engine::GameObject::Create("FoodMenu", ui->transform());
    auto* petGo = engine::GameObject::Create("Pet");
    auto* exp = petGo->AddComponent<ExperienceBehaviour>();
    exp->hungBehRef = petGo->AddComponent<HungerBehaviour>();
    Step();
    drag->PointerDown({1, 1, 0});
    EXPECT_TRUE(canvas->hud.foodMenu->activeSelf()); // the first tutorial is running
    // The tutorial state is read from the preferences at each press, so writing the key is enough
    // for the next press to close the menu.
    engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    drag->PointerDown({1, 1, 0});
    EXPECT_FALSE(canvas->hud.foodMenu->activeSelf());
}

TEST_F(CameraDragTest, FollowMovesByTheDeadZoneRamp) {
    auto* petGo = engine::GameObject::Create("Pet");
    petGo->AddComponent<ExperienceBehaviour>();
    Step();
    // The step is ((distance - 2) / 3 - 0.3) / 0.3, held between 0 and 1 and given the sign of the
    // direction. At 2.9 it is (0.3 - 0.3) / 0.3 = 0, at 3.8 it is (0.6 - 0.3) / 0.3 = 1, and at -6
    // the raw 3.44 is cut to 1 and points left.
    struct Case {
        float petX;
        float expectedStep;
    } cases[] = {{2.9f, 0.f}, {3.f, ((3.f - 2.f) / 3.f - 0.3f) / 0.3f}, {3.8f, 1.f}, {-6.f, -1.f}, {0.5f, 0.f}};
    drag->EnableFollow();
    for (const auto& c : cases) {
        // Back to the centre for each case, so that petX is also the distance from camera to pet.
        cam->transform()->SetPosition({0, 0, -10});
        petGo->transform()->SetPosition({c.petX, 0, 0});
        Step();
        EXPECT_NEAR(camX(), c.expectedStep, 1e-4f) << c.petX;
    }
    EXPECT_NEAR(cases[1].expectedStep, 0.111f, 1e-3f);
    drag->DisableFollow();
    cam->transform()->SetPosition({0, 0, -10});
    Step();
    EXPECT_FLOAT_EQ(camX(), 0.f);
}

TEST_F(CameraDragTest, TouchesOnTheBackgroundPanButATapOnThePetDoesNot) {
    auto* es = engine::GameObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    auto* module = es->AddComponent<engine::InputModule>();
    auto* pet = engine::GameObject::Create("Pet");
    // Between the camera at z -10 and the background at z 0, so the pet is the one hit where both
    // lie under the finger.
    pet->transform()->SetPosition({0, 0, -1});
    pet->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
    pet->AddComponent<game::SpriteController>();
    Step();
    // On the pet: the camera does not move and the pet asks for a short follow.
    module->ProcessPointer(0, {800, 450}, engine::TouchPhase::Began);
    EXPECT_FALSE(drag->isDragging);
    EXPECT_TRUE(drag->followTarget);
    module->ProcessPointer(0, {800, 450}, engine::TouchPhase::Ended);
    // On the background: a drag pans.
    module->ProcessPointer(1, {200, 450}, engine::TouchPhase::Began);
    EXPECT_TRUE(drag->isDragging);
    module->ProcessPointer(1, {215, 450}, engine::TouchPhase::Moved);
    module->ProcessPointer(1, {245, 450}, engine::TouchPhase::Moved);
    // The finger went right by 45 pixels in all, so the camera goes left.
    EXPECT_LT(camX(), 0.f);
    module->ProcessPointer(1, {245, 450}, engine::TouchPhase::Ended);
    EXPECT_FALSE(drag->isDragging);
}

TEST_F(CameraDragTest, CameraBehaviourCentresOnItsTargetWhenItStarts) {
    auto* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({3.5f, 2.f, 0});
    auto* c = cam->gameObject()->AddComponent<CameraBehaviour>();
    // Set before the first frame, because the camera is centred when the component starts.
    c->target = target->transform();
    Step();
    // 3.5 is well beyond the drag's clamp of about 1.106, so this centring is not bound by it. The
    // target's height of 2 is ignored.
    EXPECT_FLOAT_EQ(camX(), 3.5f);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 0.f);
}

// The process-wide gates that many sequences write say at debug level who changed them.
TEST(ProcessWideGatesTest, ChangesAreLoggedWithTheWriterAtDebugLevel) {
    // This test has no fixture, so it puts the gates into their starting state itself; the
    // expected lines depend on it.
    engine::ResetProcess();
    engine::LogCapture log;
    struct Case {
        std::function<void()> write;
        const char* line; // empty: no change, nothing logged
    };
    // The order matters, since each write is judged against the state the previous one left. The
    // second case logs nothing because the lock is already on, even though the writer differs.
    const Case cases[] = {
        {[] { CameraDrag::SetLocked(true, "Shower"); }, "CameraDrag.Locked = true by Shower"},
        {[] { CameraDrag::SetLocked(true, "Feeding"); }, ""},
        {[] { CameraDrag::SetLocked(false, "Feeding"); }, "CameraDrag.Locked = false by Feeding"},
        {[] { MiniGameMenu::SetCanOpen(false, "Love"); }, "MiniGameMenu.canOpen = false by Love"},
        {[] { MiniGameMenu::SetCanOpen(true, "Love"); }, "MiniGameMenu.canOpen = true by Love"},
    };
    for (const auto& c : cases) {
        log.Clear();
        c.write();
        if (*c.line == '\0') {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].first, engine::LogLevel::Debug);
        EXPECT_EQ(log.Lines()[0].second, c.line);
    }
    // The last write to each gate returned it to its open state.
    EXPECT_TRUE(MiniGameMenu::canOpen);
    EXPECT_FALSE(CameraDrag::Locked);
}

} // namespace
} // namespace game
