#pragma once
// What a rewarded video is shown for. Stored with the show only: the caller's callback decides
// what the player gets.
namespace game {

enum class e_TypeOfReward { none = 0, give50Coins = 1, getCatBack = 2, getotherReward = 3 };

} // namespace game
