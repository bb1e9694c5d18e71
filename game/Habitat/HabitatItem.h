#pragma once
// One decoration in the aquarium: hidden until unlocked, shown by activating its object.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class HabitatItem : public engine::MonoBehaviour {
public:
    engine::Handle<engine::SpriteRenderer> mRenderer;
};

} // namespace game
