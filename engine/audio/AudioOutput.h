#pragma once
// Where sounds go: the window's mixer, or a recorder in headless runs. Voices are ids the
// output hands out; the engine keeps each voice's volume and pause state up to date and stops
// it when its source is done.
#include "engine/audio/AudioVoiceRequest.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Returns a voice id (> 0), or 0 when it cannot play.
    virtual int Play(const AudioVoiceRequest& request) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
};

} // namespace engine
