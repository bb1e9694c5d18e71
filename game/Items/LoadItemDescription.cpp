/*
 * Opens the description box and fills it with the item's text; whether the item has been found is
 * not checked here.
 */
#include "game/Items/LoadItemDescription.h"

#include "engine/ui/TextLabel.h"

#include "game/Items/ItemController.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/Localization/UpdateText.h"

namespace game {

void LoadItemDescription::OnTap(int itemId) {
    if (descriptionBox) descriptionBox->SetActive(true);
    if (auto* label = description.Get())
        UpdateText(*label, LanguageWizard::GetItemDescription(itemId, ItemController::CurrentRoom), 0);
}

} // namespace game
