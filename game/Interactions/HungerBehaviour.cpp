#include "game/Interactions/HungerBehaviour.h"

#include "engine/core/ProcessReset.h"
#include "game/UI/CanvasManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"HungerBehaviour", [] { HungerBehaviour::instance.Reset(); }};
} // namespace

// Until the feeding joins, finishing only closes the food menu.
void HungerBehaviour::Finish() {
    if (auto* ui = CanvasManager::instance.Get())
        if (auto* menu = ui->foodMenu.Get()) menu->SetActive(false);
}

} // namespace game
