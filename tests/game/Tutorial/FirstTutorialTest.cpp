/*
 * Drives the first-run tutorial through a hand-built scene and checks what each step shows, plays,
 * reports and saves. SetUp builds the canvas, the care tools and the tutorial in that order,
 * because the tutorial is wired to the showerhead made with the care tools. The overlay starts
 * inactive, and TurnOffFirstTutorial(true) switches it on, which starts the steps. From there the
 * tests move forward by taps, by petting and showering that reach the tutorial through the care
 * behaviours, and by direct FirstTutorial::Play calls. In the long test each stage relies on state
 * left by the one before, so the stages cannot be reordered.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Interactions/ManageDropParticles.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/Needs/CleanTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Notifications/NotificationController.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/AnimatedGameText.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/CareScene.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using Row = Game::rowIds;

// The pointers below are non-owning handles into the scene: SetUp fills them and nothing here
// deletes them. GoogleTest makes a new fixture for each test, so no handle carries over from one
// test to the next.
class FirstTutorialTest : public test::CareSceneTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since MakeCare parents the dirt to pet_ and reads its
        // collider.
        CareSceneTest::SetUp();
        // What the first-run set-up leaves: an adult to lead through care and release.
        AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::ADULT));
        drag_ = GameObject::Create("CameraDrag")->AddComponent<CameraDrag>();
        GameObject::Create("Notifications")->AddComponent<NotificationController>();
        MakeCanvas();
        MakeCare();
        MakeTutorial();
    }

    // The flag is set on the object itself, so a child made with on = true under the inactive
    // overlay still reports activeSelf() as true. The tests read that own flag, not whether the
    // parents let the object be seen.
    GameObject* Obj(const char* name, bool on, engine::Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->SetActive(on);
        return go;
    }

    engine::Button* MakeButton(const char* name) {
        return GameObject::Create<engine::RectTransform>(name)->AddComponent<engine::Button>();
    }

    // The main UI and the money display start shown, so that their hiding at SHOW_CHILD and their
    // return at the end are both real changes.
    void MakeCanvas() {
        auto* canvas = GameObject::Create("Canvas")->AddComponent<CanvasManager>();
        canvas->hud.mainUI = Obj("MainUI", true);
        canvas->hud.moneysUI = Obj("Moneys", true);
        canvas->hud.foodMenu = Obj("FoodMenu", false);
        canvas->care.loveButton = MakeButton("Love");
        canvas->care.foodButton = MakeButton("Food");
        canvas->care.sleepButton = MakeButton("Sleep");
        canvas_ = canvas;
    }

    void MakeCare() {
        loveTimer_ = GameObject::Create("LoveTimer")->AddComponent<LoveTimer>();
        hand_ = Obj("PettingHand", false);
        love_ = GameObject::Create("Love")->AddComponent<LoveBehaviour>();
        love_->loveTimer = loveTimer_;
        love_->pettingHand = hand_;
        // The mask has one bit per layer, so shifting 1 by petLayer selects the pet's layer and no
        // other.
        love_->mascara = 1 << petLayer;

        head_ = GameObject::Create("Showerhead")->AddComponent<ShowerheadBehaviour>();
        head_->showerhead = GameObject::Create("Head")->transform();
        // The dirt starts hidden on the pet: the gunk step has to switch it on, and the falling
        // drops have to wear it off again.
        dirt_ = Obj("Dirt", false, pet_->transform());
        dirt_->AddComponent<engine::SpriteRenderer>();
        head_->adultDirt.emplace_back(dirt_);
        cleanTimer_ = GameObject::Create("CleanTimer")->AddComponent<CleanTimer>();
        cleanTimer_->showerhead = head_;

        stream_ = GameObject::Create("Drops");
        // Drops start with speed 0 and fall by gravity, ten a second, from an edge of radius 0,
        // which is a single point. World space keeps drops that are already falling from moving
        // along with the emitter.
        auto* ps = stream_->AddComponent<engine::ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startSpeed = 0.f;
        ps->main.startLifetime = 3.f;
        ps->main.gravityModifier = 1.f;
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps->emission.rateOverTime = 10.f;
        ps->shape.shapeType = engine::ParticleSystemShapeType::Edge;
        ps->shape.radius = 0.f;
        ps->trigger.enabled = true;
        // The pet's collider is what the drops are tested against; without it no drop could
        // register as hitting the pet.
        ps->trigger.AddCollider(pet_->GetComponent<engine::Collider2D>());
        auto* drops = stream_->AddComponent<ManageDropParticles>();
        drops->ps = ps;
        drops->showerheadBehaviour = head_;
        drops->offset = 1.5f;
        // Switched off once it is wired, so that nothing falls until the clean event below turns
        // the stream on.
        stream_->SetActive(false);

        clean_ = GameObject::Create("Clean")->AddComponent<CleanBehaviour>();
        clean_->showerhead = head_;
        clean_->cleanTimer = cleanTimer_;
        clean_->dropManager = drops;
        // These two listeners tie the water to the cleaning: it runs from the trigger event to the
        // finish event.
        clean_->onTriggerCleanEvent.AddListener([this] { stream_->SetActive(true); });
        clean_->onFinishCleanEvent.AddListener([this] { stream_->SetActive(false); });
    }

    void MakeTutorial() {
        auto* managerGo = GameObject::Create("TutorialManager");
        manager_ = managerGo->AddComponent<TutorialManager>();
        // The overlay must be inactive before the tutorial is added beneath it. Otherwise the
        // first step could run while the fields below are still unset.
        overlay_ = Obj("FirstTutorial", false);
        manager_->firstTutorial = overlay_;
        manager_->loveBubble = Obj("LoveBubble", false);
        manager_->feedBubble = Obj("FeedBubble", false);
        manager_->showerBubble = Obj("ShowerBubble", false);
        manager_->pearltle = Obj("Pearltle", false);

        auto* root = overlay_->transform();
        auto* label = GameObject::Create<engine::RectTransform>("Text", root)->AddComponent<engine::TextLabel>();
        auto* text = label->gameObject()->AddComponent<AnimatedGameText>();
        text->label = label;
        text->DelayTime = 0.02f;
        text->Arrow = Obj("Arrow", false, root);
        tutorial_ = GameObject::Create("Tutorial", root)->AddComponent<FirstTutorial>();
        tutorial_->animText = text;
        tutorial_->popUp = Obj("PopUp", false, root);
        tutorial_->dialog = Obj("Dialog", true, root);
        tutorial_->dialogArrow = Obj("DialogArrow", true, root);
        tutorial_->nextButtonPanel = Obj("Next", true, root);
        tutorial_->tutorialHand = Obj("Hand", false);
        // The food hand starts shown, as does the retry button below, because the tutorial is
        // expected to hide both; had they started hidden, those checks would pass without any work
        // being done.
        tutorial_->foodHand = Obj("FoodHand", true);
        tutorial_->evoTap = Obj("EvoTap", false);
        tutorial_->signalArrow = Obj("SignalArrow", false, root);
        tutorial_->showerArrow = Obj("ShowerArrow", false, root);
        tutorial_->gachaHand = Obj("GachaHand", false, root);
        tutorial_->retryButtonGacha = Obj("Retry", true);
        tutorial_->dirtPassing = Obj("DirtPassing", false);
        tutorial_->activities = Obj("Activities", true);
        // This is the same showerhead that the clean behaviour and the drops use, so MakeCare must
        // already have run.
        tutorial_->showerhead = head_;
        label_ = label;
    }

    // A tap completes the typing; the next one, half a second later, continues.
    void TapToContinue() {
        Tap();
        // The pause must exceed the half second, or the second tap would come too early to
        // continue; 0.6 leaves a small margin.
        StepSeconds(0.6);
        Tap();
    }

    // Compares the whole label text with the row in the current language. It already holds right
    // after a step begins, before a tap has completed the typing.
    bool Shows(Row row) const { return label_->text == LanguageWizard::GetGameText(row); }

    // Names in the order they were sent, with repeats kept and the values dropped, so the result
    // can be compared directly with an expected sequence.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& [name, values] : fakes().analytics->events) names.push_back(name);
        return names;
    }
    int CountOf(const std::string& name) {
        // The list is kept in a local because begin and end must come from the same vector, and
        // Events() builds a new one on each call.
        const auto e = Events();
        return static_cast<int>(std::count(e.begin(), e.end(), name));
    }
    // Looks at everything sent since the test began, so it proves that an event happened but not
    // when. The full list at the end of the long test checks the order.
    bool Sent(const std::string& name) { return CountOf(name) > 0; }

    CameraDrag* drag_ = nullptr;
    CanvasManager* canvas_ = nullptr;
    LoveTimer* loveTimer_ = nullptr;
    GameObject* hand_ = nullptr;
    LoveBehaviour* love_ = nullptr;
    ShowerheadBehaviour* head_ = nullptr;
    GameObject* dirt_ = nullptr;
    CleanTimer* cleanTimer_ = nullptr;
    GameObject* stream_ = nullptr;
    CleanBehaviour* clean_ = nullptr;
    TutorialManager* manager_ = nullptr;
    GameObject* overlay_ = nullptr;
    FirstTutorial* tutorial_ = nullptr;
    engine::TextLabel* label_ = nullptr;
};

TEST_F(FirstTutorialTest, PlayedFromAFreshStoreToTheHatchedEgg) {
    // The tutorial runs only while its key does not say it is done, so a leftover key would make
    // everything below meaningless; hence an assert.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("FIRST_TUTORIAL_"));
    manager_->TurnOffFirstTutorial(true); // the overlay's object starts the tutorial
    Step(1);

    // The introduction: no sound and no event of its own.
    EXPECT_TRUE(overlay_->activeSelf());
    EXPECT_TRUE(tutorial_->popUp->activeSelf());
    EXPECT_TRUE(Shows(Row::tutorial_1));
    // The camera must not be draggable during the tutorial; the end of this test checks that it is
    // given back.
    EXPECT_FALSE(drag_->enabled());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(SoundsPlaying().empty());

    TapToContinue();
    EXPECT_TRUE(Shows(Row::tutorial_2));
    EXPECT_TRUE(Sent("AXOLOTL_DESCRIPTION"));
    EXPECT_FALSE(SoundsPlaying().empty()); // tapburbuja
    TapToContinue();
    EXPECT_TRUE(Shows(Row::tutorial_3));
    // This step waits for the player to pet, not to tap: the hand and the bubble point the way,
    // while the next button and the text arrow are gone.
    EXPECT_TRUE(anim_->GetBool("Sad"));
    EXPECT_TRUE(manager_->loveBubble->activeSelf());
    EXPECT_TRUE(tutorial_->tutorialHand->activeSelf());
    EXPECT_FALSE(tutorial_->nextButtonPanel->activeSelf());
    EXPECT_FALSE(tutorial_->animText->Arrow->activeSelf());

    // Petting: 20 points a stroke; the stroke that finds love full moves on to feeding.
    love_->Trigger();
    EXPECT_FALSE(tutorial_->tutorialHand->activeSelf());
    StepSeconds(0.6);
    // The press is held across the strokes and lifted only after the feeding step has begun.
    Press(OnPet());
    Step(1);
    EXPECT_TRUE(Sent("PET_COMPLIMENT"));
    EXPECT_FALSE(tutorial_->dialog->activeSelf());
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::LOVE), 20.0f, 0.1f);
    // Read before the feeding step moves the hand, so that the shift can be measured below.
    const float handX = tutorial_->tutorialHand->transform()->position().x;
    // The first stroke left love at 20, four more bring it to 100, and the sixth finds it full and
    // sends the event. The limit is 480 steps, so a stroke that stalls fails here instead of
    // looping forever.
    ASSERT_TRUE(StepUntil([&] { return Sent("FEED_TUTORIAL"); }, 60 * 8));
    Lift(OnPet());
    Step(1);
    // Several strokes have happened by now, yet the compliment belongs to the first one alone.
    EXPECT_EQ(CountOf("PET_COMPLIMENT"), 1);
    EXPECT_TRUE(Sent("PET_FINISH"));
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::LOVE), 100.0f);
    EXPECT_FALSE(love_->isGivingLove);
    EXPECT_TRUE(Shows(Row::tutorial_4));
    EXPECT_TRUE(anim_->GetBool("Hungry"));
    EXPECT_TRUE(manager_->feedBubble->activeSelf());
    // Feeding narrows what the player can do: the camera is locked and the food button is usable
    // while the love button is not.
    EXPECT_TRUE(CameraDrag::Locked);
    EXPECT_TRUE(canvas_->care.foodButton->interactable());
    EXPECT_FALSE(canvas_->care.loveButton->interactable());
    // The same hand object is reused and moved 3.1 units to the right of where it stood for
    // petting.
    EXPECT_NEAR(tutorial_->tutorialHand->transform()->position().x, handX + 3.1f, 1e-4f);

    // Feeding calls these on its first and third food.
    FirstTutorial::Play(eTutorialStep::FEED_WAIT_FILL);
    FirstTutorial::Play(eTutorialStep::BAR_TUTORIAL);
    EXPECT_FALSE(tutorial_->foodHand->activeSelf());
    EXPECT_TRUE(tutorial_->signalArrow->activeSelf());
    EXPECT_TRUE(Shows(Row::tutorial_5));
    // The first continue leads to the second bar text, and the next one below starts the gunk.
    TapToContinue();
    EXPECT_TRUE(Shows(Row::tutorial_6));
    TapToContinue();
    EXPECT_TRUE(Sent("GUNK_ACTIVATE"));
    EXPECT_TRUE(tutorial_->dirtPassing->activeSelf());
    EXPECT_TRUE(dirt_->activeSelf());
    // Taps while the gunk arrives do not start it again.
    StepSeconds(0.6);
    Tap();
    StepSeconds(0.6);
    Tap();
    EXPECT_EQ(CountOf("GUNK_ACTIVATE"), 1);
    // With the two waits above this makes 3.7 seconds since the gunk started, and the shower text
    // appears without a further tap.
    StepSeconds(2.5);
    EXPECT_TRUE(Shows(Row::tutorial_7));
    EXPECT_FALSE(tutorial_->dirtPassing->activeSelf());
    EXPECT_TRUE(manager_->showerBubble->activeSelf());
    // The dirt has to be fully opaque here, because the shower stage wears it down from 1.0.
    EXPECT_NEAR(dirt_->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-3f);

    // The shower: 20 points a refill; full cleanliness ends it.
    clean_->Trigger();
    EXPECT_TRUE(Sent("SHOWER_TUTORIAL"));
    EXPECT_TRUE(tutorial_->showerArrow->activeSelf());
    Press(OnPet());
    // Holding the press keeps the shower going until cleanliness is full; the limit is again 480
    // steps.
    ASSERT_TRUE(StepUntil([&] { return Sent("TURN_OFF_SHOWER"); }, 60 * 8));
    Lift(OnPet());
    Step(1);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::CLEAN), 100.0f);
    EXPECT_FALSE(clean_->isCleaning);
    EXPECT_FALSE(tutorial_->showerArrow->activeSelf());
    EXPECT_FALSE(dirt_->activeSelf()); // 0.2 a drop: gone after five

    // The evolution, the reward path and the gacha call these.
    FirstTutorial::Play(eTutorialStep::TAP_EVOLUTION);
    EXPECT_TRUE(tutorial_->evoTap->activeSelf());
    EXPECT_TRUE(Shows(Row::tutorial_8));
    // Hides the tap hint and leaves the text alone. The same step is played again after the egg,
    // which is why its event appears twice in the final list.
    FirstTutorial::Play(eTutorialStep::DISABLE_TAP_TUTORIAL);
    EXPECT_FALSE(tutorial_->evoTap->activeSelf());
    FirstTutorial::Play(eTutorialStep::SERPENT_REWARD_TUTORIAL);
    EXPECT_TRUE(tutorial_->gachaHand->activeSelf());
    // The retry button is withheld while the player is led through the gacha and comes back once
    // the egg text has been continued.
    EXPECT_FALSE(tutorial_->retryButtonGacha->activeSelf());
    FirstTutorial::Play(eTutorialStep::PRESENT_EGG);
    EXPECT_FALSE(tutorial_->gachaHand->activeSelf());
    EXPECT_TRUE(Shows(Row::tutorial_11));
    // Continuing from the egg text leads to NEW_EGG_TUTORIAL, which brings the tap hint back.
    TapToContinue();
    EXPECT_TRUE(tutorial_->evoTap->activeSelf());
    EXPECT_TRUE(tutorial_->retryButtonGacha->activeSelf());
    // The egg taps do not run the step again.
    for (int i = 0; i < 3; ++i) {
        // Each tap comes 0.6 seconds after the last, long enough to count as a continue, so a step
        // that still listened would send its event again.
        StepSeconds(0.6);
        Tap();
    }
    EXPECT_EQ(CountOf("NEW_EGG_TUTORIAL"), 1);
    FirstTutorial::Play(eTutorialStep::DISABLE_TAP_TUTORIAL);
    FirstTutorial::Play(eTutorialStep::SHOW_CHILD);
    EXPECT_FALSE(canvas_->hud.mainUI->activeSelf());
    EXPECT_FALSE(canvas_->hud.moneysUI->activeSelf());
    EXPECT_FALSE(tutorial_->activities->activeSelf());
    EXPECT_TRUE(Shows(Row::tutorial_12));
    // Continuing from the child text plays ENDTUTORIAL, whose saved keys, payment and restored UI
    // are checked next.
    TapToContinue();

    // The end.
    EXPECT_EQ(engine::PlayerPrefs::GetString("FIRST_TUTORIAL_"), "DONE");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialFinished"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowIOSPrompt"), 1);
    EXPECT_EQ(Inventory::GoldCount(), 100);
    EXPECT_FALSE(overlay_->activeSelf());
    EXPECT_TRUE(canvas_->hud.mainUI->activeSelf());
    EXPECT_TRUE(canvas_->hud.moneysUI->activeSelf());
    EXPECT_TRUE(tutorial_->activities->activeSelf());
    EXPECT_TRUE(manager_->pearltle->activeSelf());
    EXPECT_TRUE(drag_->enabled());
    // An assert, because the next two lines index into the list.
    ASSERT_EQ(fakes().attribution->events.size(), 1u);
    EXPECT_EQ(fakes().attribution->events[0].first, "sng_tutorial_complete");
    // A missing attribute reads as an empty string and so fails the comparison.
    EXPECT_EQ(fakes().attribution->events[0].second.value("sng_attr_success", ""), "true");
    // The notification permission is asked for with a delay: not yet when the tutorial ends, and
    // exactly once 2.1 seconds later.
    EXPECT_TRUE(fakes().notifications->permissionRequests.empty());
    StepSeconds(2.1);
    EXPECT_EQ(fakes().notifications->permissionRequests.size(), 1u);

    // The order matters as much as the names. The opening text and the shower text send nothing,
    // so they have no entry here.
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
    FirstTutorial::Play(eTutorialStep::PET_TUTORIAL);
    EXPECT_EQ(Inventory::GoldCount(), 100);
    EXPECT_EQ(Events().size(), expected.size());
}

// The saved key has to be written before the manager is asked to switch the overlay on. The empty
// label shows that no step ran, not even the first.
TEST_F(FirstTutorialTest, AFinishedTutorialKeepsItsOverlayOff) {
    engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    manager_->TurnOffFirstTutorial(true);
    Step(1);
    EXPECT_FALSE(overlay_->activeSelf());
    EXPECT_TRUE(label_->text.empty());
}

TEST_F(FirstTutorialTest, TheUnusedStepPlaysItsSoundAndEventOnly) {
    manager_->TurnOffFirstTutorial(true);
    Step(1);
    StepSeconds(1.1); // let earlier sounds end
    FirstTutorial::Play(eTutorialStep::SHOW_CHILD_2);
    // The opening step sends no event, so the list holds this one name and nothing else.
    EXPECT_EQ(Events(), std::vector<std::string>{"SHOW_CHILD_2"});
    EXPECT_FALSE(SoundsPlaying().empty());
    // The opening text is still there, which shows that this step leaves the dialog untouched.
    EXPECT_TRUE(Shows(Row::tutorial_1));
}

} // namespace
} // namespace game
