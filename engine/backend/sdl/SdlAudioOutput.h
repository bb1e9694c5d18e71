#pragma once
// The sound model's output in the window: voices played by the SDL mixer. Volumes arrive with
// the listener and mixer groups already applied. A looping sound of music length goes to the
// mixer's music channel while that one is free.
#include "engine/audio/AudioOutput.h"
#include "engine/backend/sdl/SdlMixer.h"

#include <map>
#include <memory>

namespace engine {

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr float kMusicMinSeconds = 8.0f;

    SdlAudioOutput() : mixer_(std::make_unique<SdlMixer>()) {}

    int Play(const AudioVoiceRequest& request) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;

    SdlMixer& mixer() { return *mixer_; }
    // The mixer channel a voice plays on, or -1 once it ended or was never heard.
    int ChannelOf(int voice) const;

private:
    std::unique_ptr<SdlMixer> mixer_;
    std::map<int, int> channels_; // voice -> channel
    int nextVoice_ = 1;
};

} // namespace engine
