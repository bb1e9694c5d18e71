#pragma once
// The state of a chest slot, derived from the store each time it is asked.

namespace game {

enum class eChestSlotState { Empty = 0, Brewing = 1, Ready = 2, Locked = 3 };

} // namespace game
