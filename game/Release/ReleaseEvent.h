#pragma once
// The release scene. This file holds the entry the egg stage calls; the release joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class ReleaseEvent : public engine::MonoBehaviour {
public:
    // Ends the release scene: its object switches off.
    void DeactivateRelease();
};

} // namespace game
