#pragma once
// A single banner: its game's social picture.
#include "game/Cross/CrossGamePicture.h"

namespace game {

class QuenCrossGameBanner : public CrossGamePicture {
protected:
    const std::string& PictureOf(const QuenGame& game) const override { return game.socialImage; }
};

} // namespace game
