#include "game/MiniGames/MiniGameMenu.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration resetGate{"MiniGameMenu", [] {
    MiniGameMenu::canOpen = true;
    MiniGameMenu::lastTick = 0.0f;
}};
} // namespace
} // namespace game
