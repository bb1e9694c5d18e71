/*
 * Draws a random set of unlocked colours and deals them to the slots by index, hiding the slots
 * that have nothing to sell. The window closes itself when no slot is left showing.
 */
#include "game/Skins/ChangeColorWindow.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Types/ColorDataController.h"

namespace game {

void ChangeColorWindow::Trigger() {
    // Switched on before drawing, because Draw may switch the window off again; the other order
    // would reopen an empty window.
    gameObject()->SetActive(true);
    Draw();
}

void ChangeColorWindow::Draw() {
    // With a single colour there is nothing to change to; the slots are still drawn.
    if (ColorDataController::UnlockedColors().size() == 1) gameObject()->SetActive(false);
    const std::vector<eAxolType> colours = ColorDataController::GetUniqueRandomColors(offered);
    const int current = AxolotlEvolution::GetAxolotlIdentifier();
    bool any = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto* slot = slots[i].Get();
        if (!slot) continue;
        // The current colour leaves a gap rather than being replaced: offers 4, 7, 2 with current
        // 7 show slots 0 and 2 and hide slot 1.
        if (i >= colours.size() || static_cast<int>(colours[i]) == current) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->SetUp(colours[i]);
        any = true;
    }
    if (!any) gameObject()->SetActive(false);
}

} // namespace game
