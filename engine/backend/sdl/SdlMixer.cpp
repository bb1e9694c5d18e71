#include "engine/backend/sdl/SdlMixer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

struct SdlMixer::Converted {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    ~Converted() {
        if (chunk) Mix_FreeChunk(chunk); // QuickLoad chunks do not own their bytes
    }
};

namespace {
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
} // namespace

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&frequency_, &format_, &deviceChannels_);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannel + 1);
    open_ = true;
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    playing_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::DropExpired() {
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (!Mix_Playing(it->first)) it = playing_.erase(it);
        else ++it;
    }
    std::erase_if(chunks_, [](const auto& kv) { return kv.second.first.expired(); });
}

Mix_Chunk* SdlMixer::Chunk(const std::shared_ptr<const SampleBuffer>& buffer) {
    if (auto it = chunks_.find(buffer.get()); it != chunks_.end()) {
        if (!it->second.first.expired()) return it->second.second->chunk;
        chunks_.erase(it); // an old buffer's address came round again
    }
    if (buffer->channels <= 0 || buffer->sampleRate <= 0 || buffer->Frames() <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(std::min(buffer->channels, 8)), buffer->sampleRate,
                          format_, static_cast<Uint8>(deviceChannels_), frequency_) < 0) {
        Log::Warning(std::string("Sound cannot be converted: ") + SDL_GetError());
        return nullptr;
    }
    auto conv = std::make_unique<Converted>();
    const std::size_t sourceBytes = static_cast<std::size_t>(buffer->Frames()) * buffer->channels * sizeof(float);
    conv->bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::vector<float> clipped(buffer->samples.begin(), buffer->samples.begin() + buffer->Frames() * buffer->channels);
    for (float& s : clipped) s = std::clamp(s, -1.0f, 1.0f);
    std::memcpy(conv->bytes.data(), clipped.data(), sourceBytes);
    cvt.len = static_cast<int>(sourceBytes);
    cvt.buf = conv->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(std::string("Sound conversion failed: ") + SDL_GetError());
        return nullptr;
    }
    conv->bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    conv->chunk = Mix_QuickLoad_RAW(conv->bytes.data(), static_cast<Uint32>(conv->bytes.size()));
    if (!conv->chunk) return nullptr;
    Mix_Chunk* c = conv->chunk;
    chunks_[buffer.get()] = {buffer, std::move(conv)};
    return c;
}

int SdlMixer::Play(const std::shared_ptr<const SampleBuffer>& buffer, float volume, bool loop) {
    if (!open_ || !buffer) return -1;
    DropExpired();
    Mix_Chunk* c = Chunk(buffer);
    if (!c) return -1;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return -1;
    Mix_Volume(channel, ToMixVolume(volume));
    playing_[channel] = buffer;
    return channel;
}

int SdlMixer::PlayMusic(const std::shared_ptr<const SampleBuffer>& buffer, float volume) {
    if (!open_ || !buffer) return -1;
    Mix_HaltChannel(kMusicChannel);
    DropExpired();
    Mix_Chunk* c = Chunk(buffer);
    if (!c) return -1;
    if (Mix_PlayChannel(kMusicChannel, c, -1) < 0) return -1;
    Mix_Volume(kMusicChannel, ToMixVolume(volume));
    playing_[kMusicChannel] = buffer;
    return kMusicChannel;
}

void SdlMixer::Stop(int channel) {
    if (open_ && channel >= 0 && channel < kChannels) Mix_HaltChannel(channel);
}

void SdlMixer::SetVolume(int channel, float volume) {
    if (open_ && channel >= 0 && channel < kChannels) Mix_Volume(channel, ToMixVolume(volume));
}

void SdlMixer::Pause(int channel, bool paused) {
    if (!open_ || channel < 0 || channel >= kChannels) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

bool SdlMixer::IsPlaying(int channel) const {
    return open_ && channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

void SdlMixer::StopAll() {
    if (open_) Mix_HaltChannel(-1);
}

} // namespace engine
