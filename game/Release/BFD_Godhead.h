#pragma once
// Hooks the release animation calls: the god-head light on and off, and the moment the
// released axolotl joins the serpent path.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class BFD_Godhead : public engine::MonoBehaviour {
public:
    void TriggerGodHead();
    void Disable();
    void TriggerSnake();
};

} // namespace game
