#pragma once
// The chest tutorial: the first trip. It shows the chest slots and points at the travel button;
// the trip starts, the pet brings its chest back into slot 0, and the popup's next button ends
// it. It starts at the first map sticker the player collects, or when the treasure hunt opens.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/TextLabel.h"

#include "game/Text/Game.h"
#include "game/Tutorial/eChestTutotrialStep.h"

namespace game {

class StickerParticle;

class ChestTutorial : public engine::MonoBehaviour {
public:
    // Set when it starts.
    static inline engine::Handle<ChestTutorial> instance;
    // The first step has run in this process: it empties slot 0 once, not at every hunt.
    static inline bool firstStepRun = false;

    // The last step entered.
    int currentStep = 0;
    engine::Handle<engine::GameObject> popUp;
    engine::Handle<engine::GameObject> nextButton;
    engine::Handle<engine::GameObject> tapHand;
    engine::Handle<engine::GameObject> dialogArrow;
    // The popup's line, one row a step.
    engine::Handle<engine::TextLabel> text;

    // The treasure hunt's entry: the first step while the tutorial is unfinished and not past
    // the trip's start.
    static void Begin();
    static bool IsDone();

    void PlayStep(eChestTutotrialStep step);
    // Bound to the trip's start and end: they move the tutorial on from the step before.
    void OnTripStarted();
    void OnChestArrived();
    // A collected sticker: the first map starts the tutorial.
    void CallMap(StickerParticle* sticker);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetText(Game::rowIds row);

    engine::Subscription mapSub_;
    // The popup's line is written again in a newly chosen language.
    engine::Subscription languageSub_;
    Game::rowIds row_ = Game::rowIds::tutorial_chest_1;
};

} // namespace game
