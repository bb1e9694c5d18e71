#pragma once
// The bubble game's start and end: the pet pops the bubbles the player taps, with the minigame
// interface up and the rest of the heads-up display, the camera and the daily reward held still.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class MiniGameMenu;

class MinigameBubble : public engine::MonoBehaviour {
public:
    static constexpr float gameOffsetX = 0.5f;

    // The bubble game runs.
    static inline bool onPlay = false;
    // Set when the component starts.
    static inline engine::Handle<MinigameBubble> instance;

    engine::Handle<engine::GameObject> miniGame;
    // The game's screen on the minigame canvas (its streak bar and exit button).
    engine::Handle<engine::GameObject> screen;
    engine::Handle<MiniGameMenu> miniGameMenu;

    // The menu's bubble entry.
    void OnPointerClick();
    // The exit button, the back key and the party.
    void FinishGame();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
