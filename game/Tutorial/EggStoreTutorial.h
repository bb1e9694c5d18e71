#pragma once
// The egg market's tutorial, shown once after the first tutorial: a hand on the purchase button
// and a line asking for the first (free) egg group; after the purchase a line about new species,
// and a tap ends it. The book's back and close buttons and the page arrows wait meanwhile, so
// the only way on is the purchase.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include "game/Tutorial/eEggTutorialStep.h"

#include <functional>
#include <optional>

namespace game {

class AnimatedGameText;

class EggStoreTutorial : public engine::MonoBehaviour {
public:
    // The egg group's price in gems, shown on the button once the free one is taken.
    static constexpr const char* groupPrice = "20";

    // The first one started keeps it.
    static inline engine::Handle<EggStoreTutorial> instance;

    engine::Handle<AnimatedGameText> animText;
    engine::Handle<engine::GameObject> nextButtonPanel;
    engine::Handle<engine::GameObject> tappyHand;
    engine::Handle<engine::Button> backButton;
    // The book's close button: closing the book would leave the tutorial behind.
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::GameObject> leftArrow;
    engine::Handle<engine::GameObject> rightArrow;
    // The price label of the market's purchase button.
    engine::Handle<engine::TextLabel> eggText;
    // Whether the market's next purchase is free; the button says so only then.
    std::function<bool()> nextPurchaseFree;

    // Runs one step; nothing once "EGG_TUTORIAL_" exists.
    void PlayStep(eEggTutorialStep step);
    // The step on screen, none before the introduction and after the end.
    std::optional<eEggTutorialStep> shownStep() const { return shown_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Show(eEggTutorialStep step);
    void Block(bool blocked);

    std::optional<eEggTutorialStep> shown_;
    bool reshow_ = false;
};

} // namespace game
