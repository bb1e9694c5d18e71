#pragma once
// The game's language service. This file holds the text look-up the tutorials call; the
// language choice and the fonts join later.
#include "game/Text/Game.h"

#include <string>

namespace game {

class LanguageWizard {
public:
    static std::string GetGameText(Game::rowIds id);
};

} // namespace game
