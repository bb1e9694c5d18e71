#pragma once
// An output with no device: it records what would play, for headless runs and tests.
#include "engine/audio/AudioOutput.h"

#include <vector>

namespace engine {

class NullAudioOutput : public AudioOutput {
public:
    struct Voice {
        int id = 0;
        AudioVoiceRequest request;
        float volume = 1.f;
        bool paused = false;
        bool playing = true;
    };

    int Play(const AudioVoiceRequest& request) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;

    // Every voice ever started, in order.
    const std::vector<Voice>& voices() const { return voices_; }
    std::vector<Voice> playing() const;
    const Voice* Find(int voice) const;

private:
    Voice* FindMutable(int voice);
    std::vector<Voice> voices_;
    int nextId_ = 1;
};

} // namespace engine
