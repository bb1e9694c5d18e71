#pragma once
// Runs the sound model once a frame (a loop pre-update hook): moves mixer transitions on,
// advances every source's play position in real time (sounds play on whatever the game's
// time scale), ends finished voices and keeps each voice's volume (source x group chain x
// listener) and pause state current on the output. The output is a NullAudioOutput until
// the window installs its mixer.
#include "engine/audio/AudioOutput.h"

#include <memory>

namespace engine {

class AudioMixer;
class AudioSource;
class NullAudioOutput;

class AudioSystem {
public:
    static AudioOutput& output();
    // Ends every voice on the old output first.
    static void SetOutput(std::unique_ptr<AudioOutput> output);
    // The recorder when the null output is in use, else null.
    static NullAudioOutput* nullOutput();

    static void Update(float scaledSeconds, float unscaledSeconds);

private:
    friend class AudioSource;
    friend class AudioMixer;
    static void Register(AudioSource* s);
    static void Unregister(AudioSource* s);
    static void Register(AudioMixer* m);
    static void Unregister(AudioMixer* m);
};

} // namespace engine
