#include "engine/backend/sdl/SdlAudioOutput.h"

namespace engine {

int SdlAudioOutput::Play(const AudioVoiceRequest& request) {
    // A silent clip, or no device, still gets a voice: the model runs the same either way.
    const int voice = nextVoice_++;
    // A channel freed since is taken by a newer voice; forget voices that lost theirs.
    std::erase_if(channels_, [this](const auto& kv) { return !mixer_->IsPlaying(kv.second); });
    if (!request.samples) return voice;
    int channel = -1;
    if (request.loop && request.samples->LengthSeconds() >= kMusicMinSeconds && mixer_->IsMusicChannelFree()) {
        channel = mixer_->PlayMusic(request.samples, request.volume);
    } else {
        channel = mixer_->Play(request.samples, request.volume, request.loop, request.pitch, request.startTime);
    }
    if (channel >= 0) channels_[voice] = channel;
    return voice;
}

int SdlAudioOutput::ChannelOf(int voice) const {
    auto it = channels_.find(voice);
    return it == channels_.end() ? -1 : it->second;
}

void SdlAudioOutput::Stop(int voice) {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return;
    if (mixer_->IsPlaying(it->second)) mixer_->Stop(it->second);
    channels_.erase(it);
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
    if (auto it = channels_.find(voice); it != channels_.end()) mixer_->SetVolume(it->second, volume);
}

void SdlAudioOutput::SetPaused(int voice, bool paused) {
    if (auto it = channels_.find(voice); it != channels_.end()) mixer_->Pause(it->second, paused);
}

} // namespace engine
