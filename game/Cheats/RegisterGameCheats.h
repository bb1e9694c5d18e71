#pragma once
// Registers the game's cheat classes; the app's start-up calls it after the framework's.
namespace game {

void RegisterGameCheats();

} // namespace game
