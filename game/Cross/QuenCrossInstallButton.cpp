/*
 * Binds a button to the store link of the row's current game; the link is read at the click, not
 * when the listener is added.
 */
#include "game/Cross/QuenCrossInstallButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include "game/UI/OutOfAppLink.h"

namespace game {

void QuenCrossInstallButton::SetGame(const QuenGame& game) {
    _game = game;
    Refresh();
}

void QuenCrossInstallButton::Refresh() {
    if (!_button) _button = gameObject()->GetComponent<engine::Button>();
    auto* button = _button.Get();
    if (!_game || !button) return;
    // Refresh runs for each new game, so without this one click would open the link several times.
    button->onClick.RemoveAllListeners();
    // The handle lets a click after this component is gone do nothing.
    engine::Handle<QuenCrossInstallButton> self = this;
    button->onClick.AddListener([self] {
        if (auto* b = self.Get()) b->InstallGame();
    });
}

void QuenCrossInstallButton::InstallGame() {
    if (!_game) return;
    if (_game->androidLink.empty()) {
        engine::Log::Info("This game has no store link");
        return;
    }
    OpenOutOfAppLink(_game->androidLink);
}

} // namespace game
