#pragma once
// The one listener of the game's sound: a global volume that scales every voice, and a pause.
#include "engine/core/ProcessReset.h"

namespace engine {

class AudioListener {
public:
    static inline float volume = 1.0f;
    static inline bool pause = false;

private:
    static inline ProcessResetRegistration reset_{"AudioListener", [] {
        volume = 1.0f;
        pause = false;
    }};
};

} // namespace engine
