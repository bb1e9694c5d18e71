#pragma once
// Dresses one age's body each time it is shown: the egg sprite, the shared baby and child
// sprites tinted by the type's colour material, or the adult type's own parts, plus the hat.
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Pet/eAxolotlAge.h"

#include <array>
#include <memory>
#include <vector>

namespace game {

class PetSkinController : public engine::MonoBehaviour {
public:
    // Adult renderers: 0 head, 1 tail, 2 body, 3 to 6 the four limbs.
    static constexpr int headIndex = 0, tailIndex = 1, bodyIndex = 2, firstLimbIndex = 3, adultBodyRenderers = 7;
    // The hat slot the pet wears.
    static constexpr int wornHatSlot = 0;

    std::vector<engine::Handle<engine::SpriteRenderer>> body;
    std::vector<engine::Handle<engine::SpriteRenderer>> gills;
    std::vector<std::shared_ptr<engine::Sprite>> babyBody, childBody, babyGills, childGills;
    std::shared_ptr<engine::Material> defaultMaterial;
    engine::Handle<engine::SpriteRenderer> egg;
    engine::Handle<engine::SpriteRenderer> hat;
    // Left over from an earlier design: hidden, never dressed.
    std::vector<engine::Handle<engine::SpriteRenderer>> pattern, marks;

    // The body's scale per age.
    const std::array<engine::Vector3, eAxolotlAgeCount> ageScales{
        engine::Vector3{0.5f, 0.5f, 0.5f}, engine::Vector3{0.65f, 0.65f, 0.65f}, engine::Vector3{0.8f, 0.8f, 0.8f},
        engine::Vector3{1.f, 1.f, 1.f}, engine::Vector3{1.f, 1.f, 1.f}};

    // Dresses for the stored age and type.
    void Dress();

protected:
    void OnEnable() override { Dress(); }

private:
    void DressHat();
};

} // namespace game
