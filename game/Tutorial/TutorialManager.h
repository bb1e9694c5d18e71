#pragma once
// Keeper of the tutorial flags. Each flag means "finished" by its presence alone; the stored
// value is never compared. (The scene component and the first-run set-up come with the
// tutorials.)
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace game {

class TutorialManager : public engine::MonoBehaviour {
public:
    static inline const std::string firstTutorialKey = "FIRST_TUTORIAL_";
    static inline const std::string axologTutorialKey = "AXOLOG_TUTORIAL_";
    static inline const std::string chestTutorialKey = "CHEST_TUTORIAL_";
    static inline const std::string eggTutorialKey = "EGG_TUTORIAL_";

    // "FIRST_TUTORIAL_" exists.
    static bool IsFirstTutorialDone();

    // The latest manager created.
    static inline engine::Handle<TutorialManager> instance;

    engine::Handle<engine::GameObject> firstTutorial;
    engine::Handle<engine::GameObject> mainUI;
    engine::Handle<engine::GameObject> loveBubble;
    engine::Handle<engine::GameObject> feedBubble;
    engine::Handle<engine::GameObject> showerBubble;
    engine::Handle<engine::GameObject> pearltle;

    // Shows or hides the first tutorial's overlay.
    void TurnOffFirstTutorial(bool status);

protected:
    void Awake() override { instance = this; }
};

} // namespace game
