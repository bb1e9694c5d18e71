#pragma once
// The pet's growth: experience thresholds, the evolve button and the ten-tap sequences. This
// file holds what the pet model and the need timers read; the growth itself joins later.
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/scene/MonoBehaviour.h"

#include <memory>

namespace game {

class HungerBehaviour;

class ExperienceBehaviour : public engine::MonoBehaviour {
public:
    // Set when the component starts.
    static inline engine::Handle<ExperienceBehaviour> instance;
    // Experience is accepted only while true.
    static inline bool canAdd = false;

    // An egg or an evolution sequence runs; the need timers skip their end look meanwhile.
    bool isEvolving = false;

    // The feeding component, which the camera's background tap finishes.
    engine::Handle<HungerBehaviour> hungBehRef;
    // The mixer setting once the reveal is closed.
    std::shared_ptr<engine::AudioMixerSnapshot> closedBookSnap;

    // Redraws the experience bar's portrait from the current type.
    void UpdateCurrentSticker();
    // The portrait's animation after a colour change.
    void CallColorBreak() {}

protected:
    void Start() override;
};

} // namespace game
