#pragma once
// Placed in the first scene: starts the save store (and so its culture and document) before
// other components read a variable, then removes its own object after the first frame.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class SaveManagerInitializator : public engine::MonoBehaviour {
public:
    static inline bool _initialized = false; // never set; kept as the switch it was

protected:
    // When created: initialise the store.
    void Awake() override;
    // First frame: the object has done its work.
    void Start() override;
};

} // namespace fw
