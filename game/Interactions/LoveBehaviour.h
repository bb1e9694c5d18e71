#pragma once
// Petting and play. This file holds the play value that the fun drain and the party music read;
// the activity joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class LoveBehaviour : public engine::MonoBehaviour {
public:
    // The LOVE stat.
    static float loveValue();
    static void SetLoveValue(float value);
};

} // namespace game
