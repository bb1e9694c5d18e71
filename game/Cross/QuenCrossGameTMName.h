#pragma once
// A marker for the label that shows a game's name in the rich-text style; it holds nothing and
// does nothing (the name itself is written by QuenCrossGameName).
#include "engine/scene/MonoBehaviour.h"

namespace game {

class QuenCrossGameTMName : public engine::MonoBehaviour {};

} // namespace game
