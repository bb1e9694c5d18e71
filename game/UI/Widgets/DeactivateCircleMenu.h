#pragma once
// The end of a radial menu's closing animation switches the menu's object off.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class DeactivateCircleMenu : public engine::MonoBehaviour {
public:
    void Deactivate() { gameObject()->SetActive(false); }
};

} // namespace game
