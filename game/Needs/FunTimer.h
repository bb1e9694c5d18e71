#pragma once
// A marker component that other components reference; it has no behaviour.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class FunTimer : public engine::MonoBehaviour {};

} // namespace game
