#pragma once
// Feeding, the care action of the FOOD need: opens with the food button, walks the pet to the
// centre, refuses a full pet with a "No", and closes when the pet is full or another action
// takes over.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class HungerBehaviour : public engine::MonoBehaviour {
public:
    // Set when the component starts, only if still empty.
    static inline engine::Handle<HungerBehaviour> instance;

    // The FOOD stat.
    static float hungerValue();
    static void SetHungerValue(float value);

    engine::Handle<engine::GameObject> menu;
    // Hidden while the tutorial's hand shows the way.
    std::vector<engine::Handle<engine::GameObject>> foods;
    engine::Handle<engine::GameObject> food;
    engine::CallbackList<> onTriggerHungerEvent;
    engine::CallbackList<> onFinishHungerEvent;

    // Bound to the food button.
    void Trigger();
    // Bound to the food button: closes an open menu, else opens it.
    void EnableUI(engine::GameObject* foodMenu);
    void Finish();

protected:
    void Start() override;
};

} // namespace game
