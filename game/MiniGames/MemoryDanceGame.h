#pragma once
// The memory dance: the pet dances a random sequence of steps (up, right, down, left), each
// shown as an arrow with its own sound, and the player repeats it by swiping. Each swipe is
// marked right or wrong; right swipes grow the streak bar and every fifth pays a coin sticker.
// After five swipes a new sequence plays. The game runs while its object is active.
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Audio/eSoundClips.h"
#include "game/Input/eSwipeDirection.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

class InputManager;

class MemoryDanceGame : public engine::MonoBehaviour {
public:
    enum class eDirections { Up = 0, Right = 1, Down = 2, Left = 3 };

    // Swipes judged per turn, against the sequence's first steps.
    static constexpr int swipesPerTurn = 5;

    // The streak of right swipes; kept from one game to the next.
    static inline int itt = 0;

    // One arrow per step, turned to show its direction.
    std::vector<engine::Handle<engine::RectTransform>> arrowImages;
    // Each step's marker: right or wrong.
    std::vector<engine::Handle<engine::Image>> arrowFillImages;
    std::vector<eDirections> currentRound;
    int stepNumber = swipesPerTurn;
    // The instruction line; its animator (triggers "Enter", "Exit") is taken from it when needed.
    engine::Handle<engine::TextLabel> swipeText;
    engine::Handle<engine::Animator> textAnimator;
    engine::Handle<InputManager> inpManagerRef;
    std::shared_ptr<engine::Sprite> rightSprite;
    std::shared_ptr<engine::Sprite> wrongSprite;
    // The ad popup was shrunk when the game started.
    bool adReset = false;
    // The next swipe to judge.
    int round = 0;
    engine::Handle<engine::Image> fill;

    static std::string_view Name(eDirections direction);
    static float ArrowAngle(eDirections direction);
    static eSoundClips StepSound(eDirections direction);
    // The step a swipe stands for, matched by name; none for a diagonal.
    static std::optional<eDirections> StepOf(eSwipeDirection swipe);

    // Prepares the screen, draws a new sequence and plays it.
    void StartGame();
    // Judges one swipe of the input phase.
    void CheckInputDirection(eSwipeDirection swipe);
    // Swipes are being judged (the sequence has been shown).
    bool inInputPhase() const { return listening_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PlaySequence();
    void EndGame();
    void Listen(bool on);
    void Instruction(const char* trigger);
    void ShowArrow(int i, bool shown);

    engine::Subscription swipe_;
    bool listening_ = false;
};

} // namespace game
