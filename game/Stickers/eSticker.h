#pragma once
// The kinds of sticker that pop out of the pet.
namespace game {

enum class eSticker { Experience = 0, Coin = 1, Map = 2 };

} // namespace game
