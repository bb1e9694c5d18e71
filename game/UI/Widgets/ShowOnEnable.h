#pragma once
// Switches another object on whenever this one is switched on.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class ShowOnEnable : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> toShow;

protected:
    void OnEnable() override {
        if (auto* o = toShow.Get()) o->SetActive(true);
    }
};

} // namespace game
