// The first tutorial on the composed main scene: its lines, hands, bubbles and arrows, the care it
// leads the player through by touch, the events it reports once each, and its end.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/SpriteController.h"
#include "game/Tutorial/AnimatedGameText.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/MainSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GameObject;
using Row = Game::rowIds;

// Drives the main scene by touches from the splash to the tutorial's end, then reads the outcome
// from scene objects, pet stats, stored prefs and the events held by the fakes. EnterFirstRun
// comes first in a test that plays the tutorial, since it fills the pointers and the box position
// that the later checks use. The event helpers read the whole analytics list, so a test can check
// both that a step ran and that it ran only once.
class FirstTutorialTest : public engine::test::MainSceneFixture {
protected:
    // A first run into the aquarium, up to the welcome line.
    void EnterFirstRun() {
        ThroughTheSplash();
        ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_1); }, 120));
        tutorial_ = FirstTutorial::instance.Get();
        manager_ = TutorialManager::instance.Get();
        canvas_ = CanvasManager::instance.Get();
        ASSERT_TRUE(tutorial_ && manager_ && canvas_);
        // Kept as a pointer so that the same dirt object can be checked while hidden, when it
        // appears, and once it is washed off.
        dirt_ = tutorial_->showerhead->adultDirt[0].Get();
        box_ = ScreenPointOf("TutorialCanvas/FirstTutorial/PopUp/Dialog"); // found while it shows
    }

    static bool Anim(const char* flag) { return SpriteController::instance->petAnim->GetBool(flag); }

    // Names come back in sending order with repeats kept, and nothing is filtered out, so
    // comparing the whole list also catches an unexpected event.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& [name, values] : fakes().analytics->events) names.push_back(name);
        return names;
    }
    int CountOf(const std::string& name) {
        const auto e = Events();
        return static_cast<int>(std::count(e.begin(), e.end(), name));
    }
    // True for one or more sends; use CountOf where a repeat must fail the test.
    bool Sent(const std::string& name) { return CountOf(name) > 0; }

    FirstTutorial* tutorial_ = nullptr;
    TutorialManager* manager_ = nullptr;
    CanvasManager* canvas_ = nullptr;
    GameObject* dirt_ = nullptr;
    engine::Vector2 box_;
};

TEST_F(FirstTutorialTest, PlayedFromAFreshStoreToTheHatchedEgg) {
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("FIRST_TUTORIAL_"));
    EnterFirstRun();
    // Taken before the first step so that the reward at the end is checked as a difference,
    // whatever a new player starts with.
    const int coins = Inventory::GoldCount();

    // The introduction: no sound and no event of its own.
    EXPECT_TRUE(manager_->firstTutorial->activeSelf());
    EXPECT_TRUE(tutorial_->popUp->activeSelf());
    EXPECT_FALSE(CameraDrag::instance->enabled());
    // Has to be read before the first tap, which sends AXOLOTL_DESCRIPTION and starts a sound.
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(SoundsPlaying().empty());

    TapToContinue();
    EXPECT_TRUE(Shows(Row::tutorial_2));
    EXPECT_TRUE(Sent("AXOLOTL_DESCRIPTION"));
    EXPECT_FALSE(SoundsPlaying().empty()); // tapburbuja
    TapToContinue();
    EXPECT_TRUE(Shows(Row::tutorial_3));
    EXPECT_TRUE(Anim("Sad"));
    EXPECT_TRUE(manager_->loveBubble->activeSelf());
    EXPECT_TRUE(tutorial_->tutorialHand->activeSelf());
    // This step waits for the love button, so neither the next panel nor the text's arrow invites
    // a tap to continue.
    EXPECT_FALSE(tutorial_->nextButtonPanel->activeSelf());
    EXPECT_FALSE(tutorial_->animText->Arrow->activeSelf());

    // Petting: 20 points a stroke; the stroke that finds love full moves on to feeding.
    Tap("HUD/MainUI/LowerButtons/LoveButton");
    EXPECT_FALSE(tutorial_->tutorialHand->activeSelf());
    StepSeconds(0.6);
    const engine::Vector2 pet = PetOnScreen();
    // The finger stays down until feeding begins. Love reads 20 after the first stroke, so four
    // more strokes of 20 bring it to 100.
    Press(pet);
    Step(1);
    EXPECT_TRUE(Sent("PET_COMPLIMENT"));
    EXPECT_FALSE(tutorial_->dialog->activeSelf());
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::LOVE), 20.0f, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Sent("FEED_TUTORIAL"); }, 60 * 8));
    Lift(pet);
    Step(1);
    // Several strokes were needed to fill love, yet the compliment is reported for the first one
    // alone.
    EXPECT_EQ(CountOf("PET_COMPLIMENT"), 1);
    EXPECT_TRUE(Sent("PET_FINISH"));
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::LOVE), 100.0f);
    EXPECT_FALSE(LoveBehaviour::instance->isGivingLove);
    EXPECT_TRUE(Shows(Row::tutorial_4));
    EXPECT_TRUE(Anim("Hungry"));
    EXPECT_TRUE(manager_->feedBubble->activeSelf());
    EXPECT_TRUE(CameraDrag::Locked);
    // The buttons swap over with the step: food takes touches now and love no longer does, so the
    // player can't go back to petting.
    EXPECT_TRUE(canvas_->care.foodButton->interactable());
    EXPECT_FALSE(canvas_->care.loveButton->interactable());
    // The hand moved on from the love button to the food button.
    EXPECT_NEAR(ScreenPointOfWorld(tutorial_->tutorialHand->transform()->position()).x,
                ScreenPointOf("HUD/MainUI/LowerButtons/FoodButton").x, 2.0f);

    // Feeding: foods dragged onto the pet; the first and the third move the tutorial on.
    Tap("HUD/MainUI/LowerButtons/FoodButton");
    Step(5);
    const engine::Vector2 food = ScreenPointOf("HUD/MainUI/FoodMenu/Food0");
    // At most three foods are dragged, and the loop stops early if the bar's line is already up.
    // The wait after it covers a line that appears only after the last drag has settled.
    for (int i = 0; i < 3 && !Shows(Row::tutorial_5); ++i) {
        DragToPet(food);
        StepSeconds(1.5);
    }
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_5); }, 60 * 5));
    EXPECT_FALSE(tutorial_->foodHand->activeSelf());
    EXPECT_TRUE(tutorial_->signalArrow->activeSelf());
    TapToContinue();
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_6); }, 60));
    TapToContinue();
    EXPECT_TRUE(Sent("GUNK_ACTIVATE"));
    EXPECT_TRUE(tutorial_->dirtPassing->activeSelf());
    EXPECT_TRUE(dirt_->activeSelf());
    // Taps while the gunk arrives do not start it again.
    StepSeconds(0.6);
    // Taps the remembered dialog position directly, because these touches are meant to have no
    // effect while the gunk is on its way.
    TapAt(box_);
    StepSeconds(0.6);
    TapAt(box_);
    EXPECT_EQ(CountOf("GUNK_ACTIVATE"), 1);
    StepSeconds(2.5);
    EXPECT_TRUE(Shows(Row::tutorial_7));
    EXPECT_FALSE(tutorial_->dirtPassing->activeSelf());
    EXPECT_TRUE(manager_->showerBubble->activeSelf());
    // Full opacity is the starting point for the wash: at 0.2 a drop, 1.0 reaches 0 after five
    // drops, the same number of 20-point refills that take cleanliness from 0 to 100.
    EXPECT_NEAR(dirt_->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-3f);

    // The shower: 20 points a refill; full cleanliness ends it.
    Tap("HUD/MainUI/LowerButtons/ShowerButton");
    Step(1);
    EXPECT_TRUE(Sent("SHOWER_TUTORIAL"));
    EXPECT_TRUE(tutorial_->showerArrow->activeSelf());
    Press(PetOnScreen());
    ASSERT_TRUE(StepUntil([&] { return Sent("TURN_OFF_SHOWER"); }, 60 * 8));
    Lift(PetOnScreen());
    Step(1);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::CLEAN), 100.0f);
    EXPECT_FALSE(tutorial_->showerArrow->activeSelf());
    EXPECT_FALSE(dirt_->activeSelf()); // 0.2 a drop: gone after five
    // Cleaning can outlast the event that reports full cleanliness, so the test waits for it to
    // stop before playing the next steps.
    ASSERT_TRUE(StepUntil([] { return !CleanBehaviour::instance->isCleaning; }, 60 * 5));

    // The evolution, the reward path and the gacha call these.
    FirstTutorial::Play(eTutorialStep::TAP_EVOLUTION);
    EXPECT_TRUE(tutorial_->evoTap->activeSelf());
    EXPECT_TRUE(Shows(Row::tutorial_8));
    FirstTutorial::Play(eTutorialStep::DISABLE_TAP_TUTORIAL);
    EXPECT_FALSE(tutorial_->evoTap->activeSelf());
    FirstTutorial::Play(eTutorialStep::SERPENT_REWARD_TUTORIAL);
    EXPECT_TRUE(tutorial_->gachaHand->activeSelf());
    // The retry button stays hidden from the reward step until the tap after PRESENT_EGG, which
    // shows it again along with the evolution tap.
    EXPECT_FALSE(tutorial_->retryButtonGacha->activeSelf());
    FirstTutorial::Play(eTutorialStep::PRESENT_EGG);
    EXPECT_FALSE(tutorial_->gachaHand->activeSelf());
    EXPECT_TRUE(Shows(Row::tutorial_11));
    TapToContinue();
    EXPECT_TRUE(tutorial_->evoTap->activeSelf());
    EXPECT_TRUE(tutorial_->retryButtonGacha->activeSelf());
    // Later taps do not run the step again.
    for (int i = 0; i < 3; ++i) {
        StepSeconds(0.6);
        TapAt(box_);
    }
    // The tap that left PRESENT_EGG sent this event once; the three taps since then must not add
    // to it.
    EXPECT_EQ(CountOf("NEW_EGG_TUTORIAL"), 1);
    FirstTutorial::Play(eTutorialStep::DISABLE_TAP_TUTORIAL);
    FirstTutorial::Play(eTutorialStep::SHOW_CHILD);
    // Presenting the child clears the main interface, the money display and the activities; the
    // same three are checked again after the end, which must bring them back.
    EXPECT_FALSE(canvas_->hud.mainUI->activeSelf());
    EXPECT_FALSE(canvas_->hud.moneysUI->activeSelf());
    EXPECT_FALSE(tutorial_->activities->activeSelf());
    EXPECT_TRUE(Shows(Row::tutorial_12));
    TapToContinue();

    // The end.
    EXPECT_EQ(engine::PlayerPrefs::GetString("FIRST_TUTORIAL_"), "DONE");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(FirstTutorial::tutorialFinishedKey), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowIOSPrompt"), 1);
    // Compares with the count taken at the start, so the finish reward must be the only net change
    // in coins over the whole run.
    EXPECT_EQ(Inventory::GoldCount(), coins + FirstTutorial::finishCoins);
    EXPECT_FALSE(manager_->firstTutorial->activeSelf());
    EXPECT_TRUE(canvas_->hud.mainUI->activeSelf());
    EXPECT_TRUE(canvas_->hud.moneysUI->activeSelf());
    EXPECT_TRUE(tutorial_->activities->activeSelf());
    EXPECT_TRUE(manager_->pearltle->activeSelf());
    EXPECT_TRUE(CameraDrag::instance->enabled());
    ASSERT_EQ(fakes().attribution->events.size(), 1u);
    EXPECT_EQ(fakes().attribution->events[0].first, "sng_tutorial_complete");
    EXPECT_EQ(fakes().attribution->events[0].second.value("sng_attr_success", ""), "true");
    // The permission request is delayed: none is made as the tutorial ends, and exactly one has
    // been made 2.1 seconds later.
    EXPECT_TRUE(fakes().notifications->permissionRequests.empty());
    StepSeconds(2.1);
    EXPECT_EQ(fakes().notifications->permissionRequests.size(), 1u);

    // The whole run in order, so a missing, extra, repeated or misplaced event fails.
    // DISABLE_TAP_TUTORIAL belongs here twice, once after the evolution and once after the new
    // egg.
    const std::vector<std::string> expected{"AXOLOTL_DESCRIPTION",  "PET_TUTORIAL",
                                            "PET_COMPLIMENT",       "PET_FINISH",
                                            "FEED_TUTORIAL",        "FEED_WAIT_FILL",
                                            "BAR_TUTORIAL",         "BAR_TUTORIAL_2",
                                            "GUNK_ACTIVATE",        "SHOWER_TUTORIAL",
                                            "TURN_OFF_SHOWER",      "TAP_EVOLUTION",
                                            "DISABLE_TAP_TUTORIAL", "SERPENT_REWARD_TUTORIAL",
                                            "PRESENT_EGG",          "NEW_EGG_TUTORIAL",
                                            "DISABLE_TAP_TUTORIAL", "SHOW_CHILD",
                                            "ENDTUTORIAL"};
    EXPECT_EQ(Events(), expected);

    // Finished: every later step is ignored, the coins are paid once.
    FirstTutorial::Play(eTutorialStep::ENDTUTORIAL);
    // Tries an early step as well as the last one, since the finished state has to block both a
    // replay and a second payment.
    FirstTutorial::Play(eTutorialStep::PET_TUTORIAL);
    EXPECT_EQ(Inventory::GoldCount(), coins + FirstTutorial::finishCoins);
    EXPECT_EQ(Events().size(), expected.size());
}

// The finished state is set before going through the splash, so it is already in place when the
// tutorial would start. The two seconds give a late overlay time to appear.
TEST_F(FirstTutorialTest, AFinishedTutorialKeepsItsOverlayOff) {
    FinishedFirstTutorial();
    ThroughTheSplash();
    StepSeconds(2.0);
    EXPECT_FALSE(ActiveObject("TutorialCanvas/FirstTutorial"));
    EXPECT_FALSE(Shows(Row::tutorial_1));
}

TEST_F(FirstTutorialTest, TheUnusedStepPlaysItsSoundAndEventOnly) {
    EnterFirstRun();
    StepSeconds(1.1); // let earlier sounds end
    // Compared later with this list plus one name, so the step must add exactly its own event and
    // nothing else.
    const auto before = Events();
    FirstTutorial::Play(eTutorialStep::SHOW_CHILD_2);
    auto after = before;
    after.push_back("SHOW_CHILD_2");
    EXPECT_EQ(Events(), after);
    EXPECT_FALSE(SoundsPlaying().empty());
    // The welcome line is still up, which shows that the step left the dialog's text alone.
    EXPECT_TRUE(Shows(Row::tutorial_1));
}

} // namespace
} // namespace game
