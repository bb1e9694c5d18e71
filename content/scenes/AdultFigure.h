#pragma once
// A grown axolotl drawn on the interface from its type's own parts (head, body, tail, limbs,
// gills), placed as the pet wears them: the catalogue's preview and the end-game tank use it.
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include "game/Skins/AxolotlType.h"

#include <memory>
#include <vector>

namespace content::mainscene {

struct AdultFigure {
    // The body parts by slot (head, tail, body, four limbs) and the two gills.
    std::vector<engine::Image*> body;
    std::vector<engine::Image*> gills;
};

// The parts under `parent`, back to front, each sized and pivoted as the type's sprite; without
// a type the parts are empty images.
AdultFigure AddAdultFigure(engine::Transform* parent, const game::AxolotlType* type);

} // namespace content::mainscene
