/*
 * Dress reads the stored age and type and sets sprites and materials on the renderers; it runs
 * each time the object is enabled. The age picks the scale and the branch, and the catalogue entry
 * from Skinner supplies the type's look. DressHat is shared by the baby, child and adult branches,
 * while an egg gets the empty hat sprite.
 */
#include "game/Skins/PetSkinController.h"

#include "engine/core/Log.h"

#include "game/Markets/HatsDataManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Skins/Skinner.h"

#include <string>

namespace game {
namespace {

// Dead or unset handles are skipped, so a body with fewer parts can be dressed by the same code.
void Show(const engine::Handle<engine::SpriteRenderer>& r, std::shared_ptr<engine::Sprite> sprite) {
    if (auto* renderer = r.Get()) renderer->sprite = std::move(sprite);
}

void Paint(const engine::Handle<engine::SpriteRenderer>& r, const std::shared_ptr<engine::Material>& m) {
    if (auto* renderer = r.Get()) renderer->SetMaterial(m);
}

// An index past the end gives null, so a renderer without a matching sprite is blanked instead of
// keeping its old one.
template <typename T>
std::shared_ptr<engine::Sprite> At(const std::vector<T>& v, std::size_t i) {
    return i < v.size() ? v[i] : nullptr;
}

} // namespace

void PetSkinController::Dress() {
    int age = AxolotlEvolution::GetAge();
    // The age comes from the store and indexes ageScales below, so it has to be in range before
    // use.
    if (age < 0 || age >= eAxolotlAgeCount) {
        engine::Log::Warning("Stored age " + std::to_string(age) + " is out of range; dressed as an egg");
        age = static_cast<int>(eAxolotlAge::EGG);
    }
    // The scale goes on the parent and is set before the type lookup, so it applies even when no
    // type is found.
    if (auto* parent = transform()->parent()) parent->SetLocalScale(ageScales[static_cast<std::size_t>(age)]);

    Skinner* skinner = Skinner::instance();
    const AxolotlType* type = skinner ? skinner->GetCurrentAxolotl() : nullptr;
    // With no matching type the sprites and materials stay as they were. Past this point skinner
    // is not null, since type came from it.
    if (!type) return;

    switch (static_cast<eAxolotlAge>(age)) {
    case eAxolotlAge::EGG:
        Show(egg, type->egg);
        Show(hat, skinner->emptySprite);
        break;
    case eAxolotlAge::BABY:
    case eAxolotlAge::CHILD: {
        const bool child = age == static_cast<int>(eAxolotlAge::CHILD);
        for (const auto& r : body) Paint(r, type->colorMaterial);
        for (const auto& r : gills) Paint(r, type->colorMaterial);
        DressHat();
        const auto& bodySprites = child ? childBody : babyBody;
        const auto& gillSprites = child ? childGills : babyGills;
        for (std::size_t i = 0; i < body.size(); ++i) Show(body[i], At(bodySprites, i));
        for (std::size_t i = 0; i < gills.size(); ++i) Show(gills[i], At(gillSprites, i));
        break;
    }
    case eAxolotlAge::ADULT:
        // The renderers may still carry the colour material of an earlier baby or child dress, so
        // the default one is put back.
        for (const auto& r : body) Paint(r, defaultMaterial);
        for (const auto& r : gills) {
            Show(r, type->mainGills);
            Paint(r, defaultMaterial);
        }
        // The index decides the part: 0 head, 1 tail, 2 body, and 3 to 6 share the one limb
        // sprite. Renderers from 7 up keep their sprite.
        for (std::size_t i = 0; i < body.size(); ++i) {
            if (i == headIndex)
                Show(body[i], type->head);
            else if (i == tailIndex)
                Show(body[i], type->tail);
            else if (i == bodyIndex)
                Show(body[i], type->body);
            else if (i < adultBodyRenderers)
                Show(body[i], type->limbs);
        }
        DressHat();
        break;
    case eAxolotlAge::FREE: break;
    }
}

void PetSkinController::DressHat() {
    Skinner* skinner = Skinner::instance();
    const int worn = HatsDataManager::GetCurrentHat(wornHatSlot);
    // Hat 0 is never drawn on the pet, only numbers from 1 up.
    if (worn >= 1 && worn < HatsDataManager::TotalHats)
        Show(hat, HatsDataManager::GetSprite(worn));
    else {
        // Only a number that is too high is logged; 0 and negative numbers quietly get the empty
        // sprite.
        if (worn >= HatsDataManager::TotalHats)
            engine::Log::Warning("Worn hat " + std::to_string(worn) + " is out of range");
        Show(hat, skinner ? skinner->emptySprite : nullptr);
    }
}

} // namespace game
