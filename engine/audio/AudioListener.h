#pragma once
// The ears of the scene. Its static volume scales every source (unless a source ignores it);
// pause holds every source where it is.
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static inline float volume = 1.f;
    static inline bool pause = false;
};

} // namespace engine
