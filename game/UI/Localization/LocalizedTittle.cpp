/*
 * Picks a sprite by language id on enabling. An id outside the list, negative or too large, falls
 * back to entry 0; an empty list or an empty entry disables the image instead.
 */
#include "game/UI/Localization/LocalizedTittle.h"

#include "engine/core/Log.h"

#include "game/Text/LanguageWizard.h"

namespace game {

void LocalizedTittle::OnEnable() {
    const int languageId = LanguageWizard::GetCurrentLanguageID();
    engine::Log::Info("LANGUAGE ID: " + std::to_string(languageId));
    if (!picture) return;
    const std::size_t index =
        languageId >= 0 && languageId < static_cast<int>(Tittles.size()) ? static_cast<std::size_t>(languageId) : 0;
    const auto entry = index < Tittles.size() ? Tittles[index] : nullptr;
    if (entry) {
        picture->sprite = entry;
        picture->SetEnabled(true);
    } else {
        picture->SetEnabled(false);
    }
}

} // namespace game
