#pragma once
// A row's install button: opens its game's store page (androidLink), after the leave-the-app
// confirmation for a minor.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

#include "game/Cross/QuenGame.h"

#include <optional>

namespace game {

class QuenCrossInstallButton : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Button> _button;
    std::optional<QuenGame> _game;

    void SetGame(const QuenGame& game);
    void Refresh();
    void InstallGame();
};

} // namespace game
