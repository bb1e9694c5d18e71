/*
 * Follows a pet's growth: experience fills a bar up to a threshold, the evolve button lights, and
 * a series of taps moves the pet to its next age or opens its release. Progress sits in
 * PlayerPrefs and in the static canAdd flag, while the scene objects are wired by hand. Tests
 * store the age, experience, tutorial key and release count first, then call MakeGrowth and Step,
 * so the component starts up with those values in place.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/PetInput.h"
#include "game/Release/ReleaseEvent.h"
#include "game/Release/SerpentPath.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::PlayerPrefs;

class ExperienceTest : public engine::test::HeadlessTest {
protected:
    // Builds the smallest scene the component needs. Bodies are added in age order, Egg to Adult.
    // They, the button and the release object all start switched off, so anything found on later
    // was switched on by the code under test or by the test itself.
    ExperienceBehaviour* MakeGrowth() {
        auto* go = engine::GameObject::Create("Pet");
        auto* growth = go->AddComponent<ExperienceBehaviour>();
        auto* bodies = engine::GameObject::Create("Bodies", go->transform());
        for (const char* name : {"Egg", "Baby", "Child", "Adult"}) {
            auto* body = engine::GameObject::Create(name, bodies->transform());
            body->SetActive(false);
            growth->stage.bodies.emplace_back(body);
        }
        auto* ui = engine::CreateUIObject("Bar");
        growth->bar.evoBarFill = ui->AddComponent<engine::Image>();
        auto* button = engine::CreateUIObject("Evolve");
        button->AddComponent<engine::Image>();
        growth->evolve.evolutionButton = button->AddComponent<engine::Button>();
        growth->evolve.evolutionButton->SetInteractable(false);
        release_ = engine::GameObject::Create("Release");
        growth->reveal.releaseObj = release_;
        growth->reveal.releaser = release_->AddComponent<ReleaseEvent>();
        release_->SetActive(false);
        return growth;
    }
    // Raises the tap event directly instead of going through screen input, so listeners run before
    // Tap returns.
    void Tap() {
        engine::PointerEventData data(nullptr);
        PetInput::TapInput().Invoke(data);
    }

    // Null until MakeGrowth sets it, so tests may touch it only after that call.
    engine::GameObject* release_ = nullptr;
};

TEST_F(ExperienceTest, ThresholdRowByTutorialAndReleases) {
    struct Case {
        bool tutorialDone;
        int released;
        float baby;
        float child;
    };
    // The thresholds come in three rows: 20 and 30 during the tutorial, 20 and 60 after it with
    // zero or one release, 25 and 75 from two releases on. The egg threshold stays at 5
    // throughout.
    for (const Case c : {Case{false, 0, 20, 30}, Case{true, 0, 20, 60}, Case{true, 1, 20, 60}, Case{true, 2, 25, 75},
                         Case{true, 5, 25, 75}}) {
        SCOPED_TRACE(c.released);
        // Without this the tutorial key of an earlier case would carry over into the next.
        PlayerPrefs::DeleteAll();
        if (c.tutorialDone) PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
        PlayerPrefs::SetInt(SerpentPath::TotalPathKey, c.released);
        EXPECT_FLOAT_EQ(ExperienceBehaviour::ThresholdOf(static_cast<int>(eAxolotlAge::EGG)), 5.0f);
        EXPECT_FLOAT_EQ(ExperienceBehaviour::ThresholdOf(static_cast<int>(eAxolotlAge::BABY)), c.baby);
        EXPECT_FLOAT_EQ(ExperienceBehaviour::ThresholdOf(static_cast<int>(eAxolotlAge::CHILD)), c.child);
    }
}

TEST_F(ExperienceTest, AStickerPastTheThresholdFillsTheBarAndLightsTheButton) {
    PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    PlayerPrefs::SetInt(SerpentPath::TotalPathKey, 1);
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    AxolotlEvolution::SetExp(19.5f);
    auto* growth = MakeGrowth();
    Step(1);
    EXPECT_TRUE(ExperienceBehaviour::canAdd);
    EXPECT_FALSE(growth->evolve.evolutionButton->interactable());
    // One release keeps the baby threshold at 20, so 19.5 + 1 = 20.5 crosses it. The surplus is
    // kept, not cut back to 20.
    AxolotlEvolution::AddExp(1.0f);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 20.5f);
    // The bar measures progress within the current age, from 5 to 20. Here that is 15.5 / 15,
    // about 1.03, so the field may hold slightly more than 1.
    EXPECT_FLOAT_EQ(growth->bar.evoBarFill->fillAmount, (20.5f - 5.0f) / 15.0f);
    EXPECT_FALSE(ExperienceBehaviour::canAdd);
    EXPECT_TRUE(growth->evolve.evolutionButton->interactable());
    // No more experience in this age.
    AxolotlEvolution::AddExp(1.0f);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 20.5f);
}

TEST_F(ExperienceTest, AnAdultsTenthTapOpensTheReleaseAndKeepsTheAge) {
    PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::ADULT));
    // Enough experience for an adult to have the button lit from the first step, without any
    // further add.
    AxolotlEvolution::SetExp(115.0f);
    auto* growth = MakeGrowth();
    Step(1);
    ASSERT_TRUE(growth->evolve.evolutionButton->interactable());
    // The evolution state has to be entered before the taps, and the three seconds afterwards let
    // the sequence finish. For an adult it ends with the release object on and the age unchanged.
    growth->SetEvolutionState();
    for (int i = 0; i < ExperienceBehaviour::tapsToEvolve; ++i) Tap();
    StepSeconds(3.0);
    EXPECT_TRUE(release_->activeSelf());
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::ADULT));
    EXPECT_TRUE(ExperienceBehaviour::canAdd);
}

TEST_F(ExperienceTest, BecomingAnAdultAllowsTheJellyfishOfferFromTheSecondAxolotl) {
    for (int released : {0, 1}) {
        SCOPED_TRACE(released);
        // Restarts the fixture so the second pass gets a new scene and store. The calls stay
        // balanced, since the framework's own SetUp precedes the loop and its TearDown follows it.
        TearDown();
        SetUp();
        PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
        PlayerPrefs::SetInt(SerpentPath::TotalPathKey, released);
        AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::CHILD));
        // 60 is exactly the child threshold for zero or one release, so reaching it is enough.
        AxolotlEvolution::SetExp(60.0f);
        auto* growth = MakeGrowth();
        Step(1);
        growth->SetEvolutionState();
        for (int i = 0; i < ExperienceBehaviour::tapsToEvolve; ++i) Tap();
        StepSeconds(3.0);
        EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::ADULT));
        // With no release the pet is the first one and the key must stay absent; with one release
        // it is the second and the key must appear.
        EXPECT_EQ(PlayerPrefs::HasKey(ExperienceBehaviour::jellyAdKey), released >= 1);
    }
}

TEST_F(ExperienceTest, AnEggNeverRevealedGoesBackToTheGacha) {
    PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::EGG));
    auto* growth = MakeGrowth();
    // Turned on by hand after MakeGrowth left it off, so finding it off after one step shows that
    // the component did it.
    release_->SetActive(true);
    Step(1);
    for (auto& body : growth->stage.bodies) EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(release_->activeSelf());
    EXPECT_TRUE(growth->isEvolving);
}

} // namespace
} // namespace game
