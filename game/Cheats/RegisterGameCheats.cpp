/*
 * Passes the start-up call on to the class that defines the cheats.
 */
#include "game/Cheats/RegisterGameCheats.h"

#include "game/Cheats/InGameCheatDefinitions.h"

namespace game {

void RegisterGameCheats() { InGameCheatDefinitions::Register(); }

} // namespace game
