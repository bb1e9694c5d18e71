#pragma once
// The tutorials' typing text box: types one row of the interface text table, one character per
// DelayTime, and reports when the player taps anywhere to go on.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/TextLabel.h"

#include "game/Text/Game.h"

#include <functional>
#include <string>

namespace game {

class AnimatedGameText : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    Game::rowIds id = Game::rowIds::tutorial_1;
    engine::Handle<engine::TextLabel> label;
    // Seconds between two revealed characters.
    float DelayTime = 0.5f;
    // The "tap to continue" arrow.
    engine::Handle<engine::GameObject> Arrow;
    Callback TextFinishedCallBack;
    Callback UserContinueCallBack;
    // Engine time before which a tap does not continue.
    float TextFinishedDelay = 0.0f;
    std::string PreviousText;
    std::string ExtraText;
    bool TriggerOnEnable = false;

    std::string TextToDraw() const;
    bool isRevealing() const { return AnimationNum.isRunning(); }

    void TriggerAnimation(Game::rowIds textId, Callback textFinished, Callback userContinue);
    // Shows the whole text at once.
    void TextFinished();
    void OnEanble();

protected:
    void Update() override;

private:
    engine::Routine Reveal();
    void SetLabel(const std::string& text);

    engine::Coroutine AnimationNum;
};

} // namespace game
