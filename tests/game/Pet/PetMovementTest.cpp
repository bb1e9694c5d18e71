/*
 * Checks the pet's walks to its centre, between waypoints and to a given target, and the
 * conditions that stop them. MakePet wires up a pet and its nodes before the first step; from then
 * on the pet wanders by itself if it has waypoints. Positions change only as frames are stepped,
 * so each test steps long enough for the walk to end before it reads the result.
 */
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Camera/CameraDrag.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vector3;

class PetMovementTest : public engine::test::HeadlessTest {
protected:
    PetBehaviour* MakePet(Vector3 at, std::vector<Vector3> waypoints) {
        auto* centre = engine::GameObject::Create("Center");
        centre->transform()->SetPosition({1.0f, 1.0f, 0.0f});
        auto* go = engine::GameObject::Create("Pet");
        go->transform()->SetPosition(at);
        auto* pet = go->AddComponent<PetBehaviour>();
        pet->CenterPosition = centre->transform();
        for (const Vector3& w : waypoints) {
            auto* node = engine::GameObject::Create("Node");
            node->transform()->SetPosition(w);
            pet->positionNodes.emplace_back(node->transform());
        }
        return pet;
    }
};

TEST_F(PetMovementTest, CentringPlacesTheBodyByAgeIn34FixedSteps) {
    struct Case {
        eAxolotlAge age;
        float y;
    };
    for (const Case c : {Case{eAxolotlAge::EGG, -1.0f}, Case{eAxolotlAge::BABY, 1.0f}, Case{eAxolotlAge::CHILD, 1.0f},
                         Case{eAxolotlAge::ADULT, 3.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.age));
        // A fresh scene for each age. Calling the pair in this order leaves the fixture set up,
        // ready for its own final TearDown.
        TearDown();
        SetUp();
        AxolotlEvolution::SetAge(static_cast<int>(c.age));
        // Without waypoints no wander competes with the centring walk. The z of -8 lies outside
        // the clamp range on purpose.
        auto* pet = MakePet({-3.0f, -2.0f, -8.0f}, {});
        Step(1);
        int start = engine::Time::fixedStepCount();
        int end = -1;
        pet->CallCenterAxolotl([&] { end = engine::Time::fixedStepCount(); });
        // The limit of 120 makes a callback that never comes fail the test instead of hanging it.
        ASSERT_TRUE(StepUntil([&] { return end >= 0; }, 120));
        EXPECT_EQ(end - start, 34);
        // The centre lies at y = 1. An egg ends 2 below it, an adult 2 above, a baby or child
        // level with it.
        EXPECT_EQ(pet->transform()->position(), (Vector3{1.0f, c.y, 0.0f}));
        // The walk starts from z clamped to [-5, 0].
        EXPECT_FLOAT_EQ(pet->startPos.z, -5.0f);
    }
}

TEST_F(PetMovementTest, AWanderBeyondTheBoundStopsAtTheBoundAndRests) {
    // The waypoint at x = 20 lies beyond the bound at 10, so the walk can't reach its target.
    auto* pet = MakePet({8.0f, 0.0f, 0.0f}, {{20.0f, 0.0f, 0.0f}});
    StepSeconds(10.0);
    EXPECT_FLOAT_EQ(pet->transform()->position().x, 10.0f);
}

TEST_F(PetMovementTest, AFollowingCameraStopsTheWanderAtOnce) {
    auto* drag = engine::GameObject::Create("Camera")->AddComponent<CameraDrag>();
    auto* pet = MakePet({-3.0f, 0.0f, 0.0f}, {{3.0f, 0.0f, 0.0f}});
    Step(10);
    const float x = pet->transform()->position().x;
    EXPECT_GT(x, -3.0f);
    drag->followTarget = true;
    // Two steps let the pet react to the flag; the 30 after them must not move it at all.
    Step(2);
    const float stopped = pet->transform()->position().x;
    Step(30);
    EXPECT_FLOAT_EQ(pet->transform()->position().x, stopped);
}

TEST_F(PetMovementTest, AFullAgeKeepsThePetWhereItIs) {
    engine::PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    // This is enough experience to fill the baby's age, so the ResumeMoving in the callback below
    // must not start a wander.
    AxolotlEvolution::SetExp(20.0f);
    auto* pet = MakePet({0.0f, 0.0f, 0.0f}, {{3.0f, 0.0f, 0.0f}});
    Step(1);
    pet->CallCenterAxolotl([pet] { pet->ResumeMoving(); });
    StepSeconds(10.0);
    EXPECT_EQ(pet->transform()->position(), (Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(pet->moving());
}

TEST_F(PetMovementTest, AWalkCancelsAPendingResume) {
    auto* pet = MakePet({0.0f, 0.0f, 0.0f}, {{3.0f, 0.0f, 0.0f}});
    Step(1);
    // The order matters: the resume is pending when the walk begins. If it survived, the pet would
    // head for the node at x = 3 during the remaining seconds.
    pet->ResumeMoving();
    pet->CallTargetMovement({-2.0f, 0.0f, 0.0f}, 0.5f);
    StepSeconds(5.0);
    EXPECT_EQ(pet->transform()->position(), (Vector3{-2.0f, 0.0f, 0.0f}));
}

} // namespace
} // namespace game
