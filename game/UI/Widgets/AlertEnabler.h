#pragma once
// An alert dot that goes away once its button is tapped.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class AlertEnabler : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> AlertImage;

    void OnTap() {
        if (AlertImage) AlertImage->SetActive(false);
    }
};

} // namespace game
