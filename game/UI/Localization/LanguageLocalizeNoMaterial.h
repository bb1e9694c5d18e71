#pragma once
// Shows one row of the interface table on a label in the current language's font, leaving the
// material to UpdateText, and redraws it whenever the language changes.
#include "game/UI/Localization/LocalizedLabel.h"

namespace game {

class LanguageLocalizeNoMaterial : public LocalizedLabel<LanguageLocalizeNoMaterial> {
public:
    void Redraw() override;
};

} // namespace game
