// The memory dance's rules apart from the scene: swipes matched to steps by name (the two enums
// number them differently), and a turn always judging five swipes.
#include "engine/scene/GameObject.h"

#include "game/Input/InputManager.h"
#include "game/MiniGames/MemoryDanceGame.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using game::eSwipeDirection;
using game::MemoryDanceGame;
using Dir = MemoryDanceGame::eDirections;

// Checks the dance's lookups as plain tables, then plays one turn without the game's scene. The
// turn needs an input manager, whose fourDirections event stands for the player's swipes, and a
// dance object that is activated after its fields are set. Activation builds the round, the input
// phase starts some frames later, and each swipe sent then moves the round count on by one.
class MemoryDanceGameTest : public engine::test::HeadlessTest {};

TEST_F(MemoryDanceGameTest, SwipesMatchStepsByNameAndEachStepHasItsArrowAndSound) {
    struct Case {
        eSwipeDirection swipe;
        std::optional<Dir> step;
    };
    // The four diagonal swipes have no step, so they map to nullopt and not to a neighbour.
    const Case cases[] = {{eSwipeDirection::Up, Dir::Up},       {eSwipeDirection::UpRight, std::nullopt},
                          {eSwipeDirection::Right, Dir::Right}, {eSwipeDirection::RightDown, std::nullopt},
                          {eSwipeDirection::Down, Dir::Down},   {eSwipeDirection::DownLeft, std::nullopt},
                          {eSwipeDirection::Left, Dir::Left},   {eSwipeDirection::LeftUp, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(MemoryDanceGame::StepOf(c.swipe), c.step) << static_cast<int>(c.swipe);

    struct Look {
        Dir step;
        float angle;
        game::eSoundClips sound;
    };
    // Angles grow from Up through Left and Down, so Right is 270 and Left is 90.
    const Look looks[] = {{Dir::Up, 0.f, game::eSoundClips::danceGameUp},
                          {Dir::Right, 270.f, game::eSoundClips::danceGameRight},
                          {Dir::Down, 180.f, game::eSoundClips::danceGameDown},
                          {Dir::Left, 90.f, game::eSoundClips::danceGameLeft}};
    for (const Look& l : looks) {
        EXPECT_FLOAT_EQ(MemoryDanceGame::ArrowAngle(l.step), l.angle);
        EXPECT_EQ(MemoryDanceGame::StepSound(l.step), l.sound);
    }
}

// A scene value below five would leave the last swipes nothing to be judged against.
TEST_F(MemoryDanceGameTest, ATurnJudgesFiveSwipesEvenWithFewerStepsSet) {
    auto* input = engine::GameObject::Create("Input")->AddComponent<game::InputManager>();
    engine::GameObject* go = engine::GameObject::Create("Dance");
    // The object stays inactive while the fields are set, since activation already builds the
    // round from stepNumber.
    go->SetActive(false);
    auto* dance = go->AddComponent<MemoryDanceGame>();
    dance->stepNumber = 3;
    dance->inpManagerRef = input;
    go->SetActive(true);
    // No frame has been stepped yet: the round is filled on activation, with five steps although
    // three were asked for.
    ASSERT_EQ(dance->currentRound.size(), 5u);
    ASSERT_TRUE(StepUntil([&] { return dance->inInputPhase(); }, 60 * 15));
    // The swipes ignore what the round asks for, so a wrong one must count towards the five just
    // like a right one.
    for (int i = 0; i < 4; ++i) input->fourDirections.Invoke(eSwipeDirection::Up);
    EXPECT_EQ(dance->round, 4);
    EXPECT_TRUE(dance->inInputPhase());
    // The fifth swipe ends the turn inside the call: the count returns to 0 and the dance drops
    // its subscription.
    input->fourDirections.Invoke(eSwipeDirection::Up);
    EXPECT_EQ(dance->round, 0);
    EXPECT_FALSE(dance->inInputPhase());
    EXPECT_FALSE(input->fourDirections.HasSubscribers());
}

} // namespace
