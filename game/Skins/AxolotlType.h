#pragma once
// One axolotl type's look: its colour and race, the colour material of the baby and child
// bodies, its egg, portrait tint and sprites, and the adult body's own parts.
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include "game/Types/eAxolType.h"
#include "game/Types/eColor.h"
#include "game/Types/eRaces.h"

#include <memory>

namespace game {

struct AxolotlType {
    // The type number the catalogue matches against the stored current type.
    int iD = 0;
    eAxolType identifier = eAxolType::Blue_Draco;
    eColor mainColor = eColor::Blue;
    eRaces mainType = eRaces::Simple;
    std::shared_ptr<engine::Material> colorMaterial;
    std::shared_ptr<engine::Sprite> egg;
    engine::Color bodyColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> emoji;
    std::shared_ptr<engine::Sprite> emojiBack;
    std::shared_ptr<engine::Sprite> head;
    std::shared_ptr<engine::Sprite> body;
    std::shared_ptr<engine::Sprite> limbs;
    std::shared_ptr<engine::Sprite> tail;
    std::shared_ptr<engine::Sprite> mainGills;
};

} // namespace game
