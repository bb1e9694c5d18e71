#pragma once
// One habitat as the habitat screen shows it: its slot pictures and its looks by level. Drawn
// afresh from the store each time it is activated.
#include "engine/scene/MonoBehaviour.h"

#include "game/Habitat/HabitatAxolotl.h"
#include "game/Habitat/HabitatLevelList.h"

#include <vector>

namespace game {

class HabitatObject : public engine::MonoBehaviour {
public:
    int HabitatId = 0;
    std::vector<HabitatLevelList> LevelPairs;
    // One per slot.
    std::vector<engine::Handle<HabitatAxolotl>> axolots;
    // Where the placement reveal is carried.
    engine::Handle<engine::Transform> BGParent;

    void DrawHabitat();
    // Shows the look of level L and stores L; a level past the looks changes nothing.
    void SetHabitatLevel(int level);
    int level() const;

protected:
    void OnEnable() override { DrawHabitat(); }
};

} // namespace game
