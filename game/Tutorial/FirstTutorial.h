#pragma once
// The first tutorial's overlay. This file holds the entry point the care actions and the
// evolution call; the steps themselves join later, and meanwhile the last step asked for is kept.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/Tutorial/eTutorialStep.h"

#include <optional>

namespace game {

class FirstTutorial : public engine::MonoBehaviour {
public:
    // Set when the component starts.
    static inline engine::Handle<FirstTutorial> instance;

    // The tutorial's pointing hand and the food hand of the feeding step.
    engine::Handle<engine::GameObject> tappyHand;
    engine::Handle<engine::GameObject> foodHand;

    // Does nothing once the first tutorial is finished.
    void PlayStep(eTutorialStep step);
    std::optional<eTutorialStep> lastStep;

protected:
    void Start() override { instance = this; }
};

} // namespace game
