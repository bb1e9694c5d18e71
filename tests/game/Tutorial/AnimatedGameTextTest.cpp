#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/AnimatedGameText.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Row = Game::rowIds;

class AnimatedGameTextTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* go = engine::GameObject::Create<engine::RectTransform>("Text");
        label_ = go->AddComponent<engine::TextLabel>();
        text_ = go->AddComponent<AnimatedGameText>();
        text_->label = label_;
        text_->DelayTime = 0.1f;
        arrow_ = engine::GameObject::Create("Arrow");
        text_->Arrow = arrow_;
        Step(1);
    }

    void Tap() {
        engine::Input::InjectPointerDown(0, {5.f, 5.f});
        Step(1);
        engine::Input::InjectPointerUp(0, {5.f, 5.f});
        Step(1);
    }

    engine::TextLabel* label_ = nullptr;
    AnimatedGameText* text_ = nullptr;
    engine::GameObject* arrow_ = nullptr;
    int finished_ = 0;
    int continued_ = 0;
};

TEST_F(AnimatedGameTextTest, TypesOneCharacterPerDelayAndBlanksWithoutAPause) {
    // "Mirelots love to be pet.": 24 characters, 4 blanks, so 20 pauses.
    ASSERT_EQ(LanguageWizard::GetGameText(Row::tutorial_3), "Mirelots love to be pet.");
    text_->TriggerAnimation(Row::tutorial_3, [this] { ++finished_; }, {});
    EXPECT_FALSE(arrow_->activeSelf());
    EXPECT_EQ(label_->text, "Mirelots love to be pet.");
    EXPECT_EQ(label_->maxVisibleCharacters, 0);
    StepSeconds(0.75);
    EXPECT_EQ(label_->maxVisibleCharacters, 7);
    StepSeconds(0.1); // the blank after "Mirelots" comes with the next character
    EXPECT_EQ(label_->maxVisibleCharacters, 9);
    StepSeconds(1.1);
    EXPECT_TRUE(text_->isRevealing());
    EXPECT_EQ(finished_, 0);
    StepSeconds(0.1);
    EXPECT_FALSE(text_->isRevealing());
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(label_->maxVisibleCharacters, 24);
}

// A delay shorter than a frame still types at its pace: the characters due within one frame show
// together instead of one a frame.
TEST_F(AnimatedGameTextTest, ADelayShorterThanAFrameKeepsItsPace) {
    text_->DelayTime = 0.005f; // 200 a second, at 60 frames a second
    text_->TriggerAnimation(Row::tutorial_12, [this] { ++finished_; }, {});
    StepSeconds(0.25);
    // About 50 characters are due (blanks come free); one a frame would be 15.
    EXPECT_GE(label_->maxVisibleCharacters, 45);
    EXPECT_LE(label_->maxVisibleCharacters, 70);
    StepSeconds(1.0);
    EXPECT_EQ(finished_, 1);
}

TEST_F(AnimatedGameTextTest, TapsCompleteThenWaitHalfASecondThenContinueOnce) {
    text_->PreviousText = "<";
    text_->ExtraText = ">";
    text_->TriggerAnimation(
        Row::tutorial_3, [this] { ++finished_; }, [this] { ++continued_; });
    EXPECT_TRUE(arrow_->activeSelf());
    EXPECT_EQ(text_->TextToDraw(), "<Mirelots love to be pet.>");
    Step(3);
    Tap(); // completes the typing only
    EXPECT_FALSE(text_->isRevealing());
    EXPECT_EQ(label_->maxVisibleCharacters, 26);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(continued_, 0);
    StepSeconds(0.2);
    Tap(); // within half a second of the end
    EXPECT_EQ(continued_, 0);
    StepSeconds(0.4);
    Tap();
    EXPECT_EQ(continued_, 1);
    // The continue was for one tap: later taps do not repeat it.
    StepSeconds(0.6);
    Tap();
    EXPECT_EQ(continued_, 1);
}

TEST_F(AnimatedGameTextTest, ANewRowStopsTheOldTyping) {
    text_->TriggerAnimation(Row::tutorial_3, [this] { ++finished_; }, {});
    StepSeconds(0.5);
    text_->TriggerAnimation(Row::tutorial_4, {}, [this] { ++continued_; });
    EXPECT_EQ(label_->text, LanguageWizard::GetGameText(Row::tutorial_4));
    EXPECT_EQ(label_->maxVisibleCharacters, 0);
    StepSeconds(30.0);
    EXPECT_EQ(finished_, 0);
    EXPECT_FALSE(text_->isRevealing());
}

} // namespace
} // namespace game
