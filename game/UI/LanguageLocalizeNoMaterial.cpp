#include "game/UI/LanguageLocalizeNoMaterial.h"

#include "game/Text/LanguageWizard.h"
#include "game/UI/UpdateText.h"

namespace game {

void LanguageLocalizeNoMaterial::OnEnable() {
    languageSub_ = LanguageWizard::LanguageChanged.Subscribe([this] { Redraw(); });
    Redraw();
}

void LanguageLocalizeNoMaterial::OnDisable() { languageSub_.Reset(); }

void LanguageLocalizeNoMaterial::Redraw() {
    if (label) UpdateText(*label, LanguageWizard::GetGameText(id) + addAtTheEnd, 0);
    TextChanged.Invoke(this);
}

} // namespace game
