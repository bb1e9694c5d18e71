#pragma once
// The trips. This file holds the travel energy that map stickers fill; the trips join later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class TravelBehaviour : public engine::MonoBehaviour {
public:
    static constexpr float maxEnergy = 100.0f;

    // Set when the component starts.
    static inline engine::Handle<TravelBehaviour> instance;

    // Travel energy 0..100, in memory only.
    float value = 0.0f;

    void AddTravelEnergy(int amount);

protected:
    void Start() override { instance = this; }
};

} // namespace game
