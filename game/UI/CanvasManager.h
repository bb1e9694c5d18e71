#pragma once
// The main scene's switchboard of interface objects. This file holds the members the camera and
// the reveal reach; the switchboard itself joins later.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class CanvasManager : public engine::MonoBehaviour {
public:
    // The first created.
    static inline engine::Handle<CanvasManager> instance;

    engine::Handle<engine::GameObject> foodMenu;
    engine::Handle<engine::GameObject> pearltle;

    // Opens the shop.
    void OpenShop() {}

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};

} // namespace game
