#pragma once
// One row of the games list: hands its game to its icon, name and install button.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Cross/QuenCrossGameIcon.h"
#include "game/Cross/QuenCrossGameName.h"
#include "game/Cross/QuenCrossInstallButton.h"
#include "game/Cross/QuenGame.h"

#include <optional>

namespace game {

class QuenCrossGameObject : public engine::MonoBehaviour {
public:
    std::optional<QuenGame> _game;
    engine::Handle<QuenCrossGameIcon> storeIcon;
    engine::Handle<QuenCrossGameName> gameName;
    engine::Handle<QuenCrossInstallButton> installButton;

    void SetGame(const QuenGame& game);
};

} // namespace game
