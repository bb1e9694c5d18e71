#include "game/Interactions/ShowerheadBehaviour.h"

#include "game/Pet/eAxolotlAge.h"

namespace game {

void ShowerheadBehaviour::TurnOnDirt(int age, bool on) {
    std::vector<engine::Handle<engine::GameObject>>* dirt = nullptr;
    switch (static_cast<eAxolotlAge>(age)) {
    case eAxolotlAge::BABY: dirt = &babyDirt; break;
    case eAxolotlAge::CHILD: dirt = &childDirt; break;
    case eAxolotlAge::ADULT: dirt = &adultDirt; break;
    default: return;
    }
    for (auto& d : *dirt) {
        if (auto* go = d.Get()) go->SetActive(on);
    }
}

} // namespace game
