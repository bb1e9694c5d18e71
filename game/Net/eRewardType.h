#pragma once
// What a promotional bundle pays.
namespace game {

enum class eRewardType { GEMS = 0, COINS = 1 };

} // namespace game
