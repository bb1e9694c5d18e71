#pragma once
// Shows one row of the interface table on a label, in the current language's font and the
// label's material variant, and redraws it whenever the language changes.
#include "game/UI/Localization/LocalizedLabel.h"

namespace game {

class LanguageLocalize : public LocalizedLabel<LanguageLocalize> {
public:
    void Redraw() override;
};

} // namespace game
