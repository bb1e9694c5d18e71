#pragma once
// A habitat's looks by level: list L names, for each look i, the objects of that look; showing
// level L switches look L on and every other look of the list off.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

struct HabitatLevelPairs {
    std::vector<engine::Handle<engine::GameObject>> LevelObjects;
};

struct HabitatLevelList {
    std::vector<HabitatLevelPairs> pairs;
};

} // namespace game
