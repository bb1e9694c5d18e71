/*
 * Rebuilds the catalogue each time it is enabled: FillLists splits the types into unlocked and
 * locked, and DrawPage treats the two lists as one sequence cut into pages by the number of
 * buttons. LoadAxolotlBody maps a pressed button back to its type with the same page arithmetic.
 * The lists hold pointers into the Skinner's own types, so they are good only while that
 * collection is not changed.
 */
#include "game/Axolog/AxologLoader.h"

#include "game/Skins/Skinner.h"
#include "game/Types/ColorDataController.h"

namespace game {

void AxologLoader::OnEnable() {
    PageID = 0;
    FillLists();
    DrawDots();
    DrawPage();
    // The preview never shows a type whose adult the player has not met.
    if (!ColorDataController::IsAdultColorUnlocked(skinID) && !unlockedAxos.empty()) skinID = unlockedAxos.front()->iD;
    // With -1 no button is picked; the preview is drawn for the current skinID.
    LoadAxolotlBody(-1);
}

void AxologLoader::FillLists() {
    unlockedAxos.clear();
    lockedAxos.clear();
    const Skinner* skinner = Skinner::instance();
    if (!skinner) return;
    for (std::size_t i = 0; i < skinner->axolotls.size(); ++i) {
        const AxolotlType* type = &skinner->axolotls[i];
        // The position in the Skinner's list serves as the colour id here, while a selection
        // stores the type's iD, so the two have to agree.
        if (ColorDataController::IsAdultColorUnlocked(static_cast<int>(i)))
            unlockedAxos.push_back(type);
        else
            lockedAxos.push_back(type);
    }
}

void AxologLoader::DrawDots() {
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (auto* dot = dots[i].Get()) dot->sprite = static_cast<int>(i) == PageID ? SelectedSprite : UnselectedSprite;
}

void AxologLoader::DrawPage() {
    const std::size_t perPage = colorButtons.size();
    const std::size_t total = unlockedAxos.size() + lockedAxos.size();
    for (std::size_t i = 0; i < perPage; ++i) {
        engine::Button* button = colorButtons[i].Get();
        if (!button) continue;
        // With 6 buttons, button 2 on page 1 shows entry 2 + 1 * 6 = 8.
        const std::size_t index = i + static_cast<std::size_t>(PageID) * perPage;
        engine::Image* icon = i < iconHeads.size() ? iconHeads[i].Get() : nullptr;
        // With 4 unlocked types out of 10, entries 0 to 3 show heads, 4 to 9 show the locked icon,
        // and from 10 on the button is hidden.
        if (index < unlockedAxos.size()) {
            button->gameObject()->SetActive(true);
            button->SetInteractable(true);
            if (icon) {
                icon->sprite = unlockedAxos[index]->head;
                icon->color = engine::Color::white();
            }
        } else if (index < total) {
            button->gameObject()->SetActive(true);
            button->SetInteractable(false);
            if (icon) {
                icon->sprite = lockedIcon;
                icon->color = engine::Color::white();
            }
        } else {
            button->gameObject()->SetActive(false);
        }
    }
}

void AxologLoader::MovePagesForward() {
    // The number of pages comes from the dots, not from the types: with 3 dots the last page is 2,
    // so forward from 2 gives 0 and backward from 0 gives 2.
    PageID = PageID + 1 > PageLimit() ? 0 : PageID + 1;
    DrawPage();
    DrawDots();
}

void AxologLoader::MovePagesBackward() {
    PageID = PageID - 1 < 0 ? PageLimit() : PageID - 1;
    DrawPage();
    DrawDots();
}

void AxologLoader::LoadAxolotlBody(int button) {
    const std::size_t index =
        button < 0 ? unlockedAxos.size()
                   : static_cast<std::size_t>(button) + static_cast<std::size_t>(PageID) * colorButtons.size();
    // A locked or empty position leaves skinID alone, and the preview is then redrawn with the
    // earlier type.
    if (button >= 0 && index < unlockedAxos.size()) skinID = unlockedAxos[index]->iD;
    const Skinner* skinner = Skinner::instance();
    const AxolotlType* type = skinner ? skinner->GetSpecificAxolotl(skinID) : nullptr;
    if (!type) return;
    const std::shared_ptr<engine::Sprite> parts[] = {type->head, type->tail, type->body};
    for (std::size_t i = 0; i < body.size(); ++i) {
        // Slots 0 to 2 take their own part; those from 3 on share the one limb sprite.
        if (auto* image = body[i].Get()) image->sprite = i < 3 ? parts[i] : type->limbs;
    }
    for (const auto& g : gills)
        if (auto* image = g.Get()) image->sprite = type->mainGills;
    if (auto* e = emoji.Get()) {
        e->sprite = type->emoji;
        e->color = type->bodyColor;
    }
}

} // namespace game
