#pragma once
// The two screen-transition sounds, with a touch blocker held up in between.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class AdioSFXTransition : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> screenRaycastBlocker;

    void StartSFX();
    void EndSFX();
};

} // namespace game
