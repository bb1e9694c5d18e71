/*
 * Sets font and material before the text, so UpdateText finds the font already current and keeps
 * the variant chosen by MaterialId instead of applying variant 0.
 */
#include "game/UI/Localization/LanguageLocalize.h"

#include "game/UI/Localization/UpdateText.h"

namespace game {

void LanguageLocalize::Redraw() {
    if (label) {
        if (const auto font = LanguageWizard::CurrentFont()) label->font = font->fontSet;
        if (const auto pack = LanguageWizard::MaterialPack()) label->fontMaterialIndex = pack->GetMaterial(MaterialId);
        UpdateText(*label, LanguageWizard::GetGameText(id) + addAtTheEnd, 0);
    }
    TextChanged.Invoke(this);
}

} // namespace game
