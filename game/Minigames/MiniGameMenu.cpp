/*
 * Resets and reopens the menu's gate; a Reopen at game time 10 sets lastTick to 11.
 */
#include "game/Minigames/MiniGameMenu.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"MiniGameMenu", [] {
    MiniGameMenu::canOpen = true;
    MiniGameMenu::lastTick = 0.0f;
}};
} // namespace

void MiniGameMenu::Reopen() {
    lastTick = engine::Time::time() + 1.0f;
    canOpen = true;
}

} // namespace game
