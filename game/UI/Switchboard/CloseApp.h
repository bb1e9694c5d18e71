#pragma once
// Owns the back key (Escape) on the main screen: each press closes the one thing on top, in a
// fixed order, and on the bare main screen asks whether to leave the game.
#include "engine/scene/MonoBehaviour.h"

#include "game/UI/Switchboard/BackKeyState.h"
#include "game/UI/Switchboard/eBackAction.h"

#include <span>

namespace game {

class CloseApp : public engine::MonoBehaviour {
public:
    // One row of the order: the first row whose test holds decides the press.
    struct Rule {
        bool (*applies)(const BackKeyState&);
        eBackAction action;
    };

    // The popup that asks whether to leave; its confirm button calls ExitApp.
    engine::Handle<engine::GameObject> exitPopup;

    static std::span<const Rule> Rules();
    static eBackAction ChooseAction(const BackKeyState& state);

    // The screens as they stand now, read from the switchboard and the exit popup.
    BackKeyState ReadState() const;
    // Carries out one press; returns what it did.
    eBackAction OnBackKey();
    void ExitApp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace game
