/*
 * Writes the row's text and suffix through UpdateText, which touches the material only when the
 * font changes.
 */
#include "game/UI/Localization/LanguageLocalizeNoMaterial.h"

#include "game/UI/Localization/UpdateText.h"

namespace game {

void LanguageLocalizeNoMaterial::Redraw() {
    if (label) UpdateText(*label, LanguageWizard::GetGameText(id) + addAtTheEnd, 0);
    TextChanged.Invoke(this);
}

} // namespace game
