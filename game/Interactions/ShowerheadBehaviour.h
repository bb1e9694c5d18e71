#pragma once
// The shower head and the dirt shown on an unclean pet, one set per grown age.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class ShowerheadBehaviour : public engine::MonoBehaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> babyDirt;
    std::vector<engine::Handle<engine::GameObject>> childDirt;
    std::vector<engine::Handle<engine::GameObject>> adultDirt;

    // Shows or hides the dirt of BABY, CHILD or ADULT; other ages: nothing.
    void TurnOnDirt(int age, bool on);
};

} // namespace game
