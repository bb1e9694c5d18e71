#include "game/Text/LanguageWizard.h"

namespace game {

std::string LanguageWizard::GetGameText(Game::rowIds id) {
    const GameRow* row = Game::Instance().GetRow(id);
    return row ? row->GetStringDataByIndex(0) : std::string();
}

} // namespace game
