#pragma once
// What the editor held for the pet's look: the appearance catalogue's painted types, eggs and
// material tables, and the pet object itself with its animator, its age bodies and their
// renderers wired to the skin controllers.
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

#include "game/Pet/SpriteController.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Skins/Skinner.h"

#include <array>

namespace content::pet {

struct PetRig {
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    game::SpriteController* sprites = nullptr;
    // One body per age, all inactive: the growth component shows the age's body.
    std::array<engine::GameObject*, game::eAxolotlAgeCount> ages{};
};

class PetLooks {
public:
    // Sprite sizes in pixels (100 a world unit).
    static constexpr int headW = 230, headH = 180, bodyW = 190, bodyH = 150, tailW = 200, tailH = 110;
    static constexpr int limbW = 70, limbH = 50, gillW = 110, gillH = 110, youngW = 200, youngH = 180;
    static constexpr int eggW = 160, eggH = 190, emojiSize = 128;

    // Fills the catalogue: 51 types in type order, the nine gacha eggs, the empty sprite and the
    // material tables.
    static void FillSkinner(game::Skinner& skinner);
    // A new egg sprite of a race (the catalogue shares one per race among its types).
    static std::shared_ptr<engine::Sprite> RaceEgg(int race);

    // The pet object under parent, with the animator on the root and the bodies below
    // "Model/Action/Ages".
    static PetRig BuildPet(engine::Transform* parent = nullptr);
};

} // namespace content::pet
