/*
 * Writes a game's name to a label once both are known.
 */
#include "game/Cross/QuenCrossGameName.h"

#include "engine/scene/GameObject.h"

#include "game/UI/Localization/UpdateText.h"

namespace game {

void QuenCrossGameName::SetGame(const QuenGame& game) {
    _game = game;
    Refresh();
}

void QuenCrossGameName::Refresh() {
    // Looked up again while the handle is empty; without a label the name waits for the next
    // Refresh.
    if (!_text) _text = gameObject()->GetComponent<engine::TextLabel>();
    auto* label = _text.Get();
    if (!_game || !label) return;
    UpdateText(*label, _game->name, label->fontMaterialIndex);
}

} // namespace game
