#pragma once
// A button that sets the book's page title to its row of the interface text.
#include "engine/scene/MonoBehaviour.h"

#include "game/Text/Game.h"

namespace game {

class ChangeTextLocalizedUI : public engine::MonoBehaviour {
public:
    Game::rowIds textToLocalize{};

    void ChangeText();
};

} // namespace game
