#pragma once
// The kinds of reward a release on the serpent path pays.

namespace game {

enum class eSerpentReward { Decoration = 0, Gold = 1, None = 2, Gem = 3 };

} // namespace game
