/*
 * Redraws the label from its table row plus suffix, then raises TextChanged even without a label.
 */
#include "game/UI/LanguageLocalizeNoMaterial.h"

#include "game/UI/UpdateText.h"

namespace game {

void LanguageLocalizeNoMaterial::Redraw() {
    if (label) UpdateText(*label, LanguageWizard::GetGameText(id) + addAtTheEnd, 0);
    TextChanged.Invoke(this);
}

} // namespace game
