#pragma once
// Feeding. This file holds what the camera reaches; the feeding itself joins later.
#include "engine/scene/MonoBehaviour.h"
#include "game/UI/CanvasManager.h"

namespace game {

class HungerBehaviour : public engine::MonoBehaviour {
public:
    // Ends feeding and hides the food menu.
    void Finish() {
        if (auto* canvas = CanvasManager::instance.Get())
            if (auto* menu = canvas->foodMenu.Get()) menu->SetActive(false);
    }
};

} // namespace game
