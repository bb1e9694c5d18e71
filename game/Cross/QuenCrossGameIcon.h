#pragma once
// A game's store icon.
#include "game/Cross/CrossGamePicture.h"

namespace game {

class QuenCrossGameIcon : public CrossGamePicture {
protected:
    const std::string& PictureOf(const QuenGame& game) const override { return game.storeIcon; }
};

} // namespace game
