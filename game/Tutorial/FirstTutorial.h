#pragma once
// The guided first play: twenty steps that lead the prepared adult through petting, feeding,
// the experience bar, a shower, the release taps, the reward path, the egg gacha and the
// hatching, then pay 100 coins and mark the tutorial finished. The care actions, the evolution,
// the gacha and the reward path enter steps through PlayStep, which is ignored once finished.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Text/Game.h"
#include "game/Tutorial/eTutorialStep.h"

#include <string>

namespace game {

class AnimatedGameText;
class ShowerheadBehaviour;

class FirstTutorial : public engine::MonoBehaviour {
public:
    static constexpr int finishCoins = 100;
    static constexpr float dirtSeconds = 3.5f;
    static inline const std::string tutorialFinishedKey = "TutorialFinished";
    static inline const std::string showIOSPromptKey = "ShowIOSPrompt";

    // Set when the component starts.
    static inline engine::Handle<FirstTutorial> instance;

    engine::Handle<engine::GameObject> popUp;
    engine::Handle<engine::GameObject> dialog;
    engine::Handle<engine::GameObject> dialogArrow;
    engine::Handle<engine::GameObject> nextButtonPanel;
    engine::Handle<AnimatedGameText> animText;
    engine::Handle<engine::GameObject> tutorialHand;
    engine::Handle<engine::GameObject> foodHand;
    engine::Handle<engine::GameObject> evoTap;
    engine::Handle<engine::GameObject> signalArrow;
    engine::Handle<engine::GameObject> showerArrow;
    engine::Handle<engine::GameObject> gachaHand;
    engine::Handle<engine::GameObject> retryButtonGacha;
    engine::Handle<engine::GameObject> dirtPassing;
    engine::Handle<engine::GameObject> activities;
    engine::Handle<ShowerheadBehaviour> showerhead;
    // How far (world units) the hand moves from the love button to the food button, and from
    // there to the shower button: the distances between the scene's buttons.
    float feedHandShift = 3.1f;
    float showerHandShift = 1.9f;

    // Runs one step; nothing once "FIRST_TUTORIAL_" exists.
    static void Play(eTutorialStep step);
    void PlayStep(eTutorialStep step);
    void NextStep() { PlayStep(eTutorialStep::SHOW_CHILD); }
    void SeventeenthStep();
    void EndTutorial();

protected:
    void Start() override;

private:
    struct StepPlan;
    static const StepPlan* FindStep(eTutorialStep step);
    void RunHandler(eTutorialStep step);
    void Row(Game::rowIds row, eTutorialStep next);
    void Text(Game::rowIds row);
    void ButtonsInert();
    engine::Routine DirtSequence();
    void BeforeDirtStep();
    void MainUI(bool on);
};

} // namespace game
