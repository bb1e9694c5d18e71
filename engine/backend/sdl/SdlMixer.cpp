/*
 * Converts sample buffers to the device's format and plays them on SDL_mixer channels. A start
 * sweeps out finished sounds, finds or builds the converted chunk, then hands it to a channel and
 * records what that channel holds. The chunk cache has only weak references to buffers while the
 * record of playing channels has strong ones, so a sounding buffer keeps its chunk even after the
 * caller lets go of it.
 */
#include "engine/backend/sdl/SdlMixer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

// The chunk points into bytes, so the vector must not be resized once the chunk exists. A part-way
// start leaves its own bytes empty and points into the cached ones.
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
    // Reserved channels are passed over when -1 asks for a free one, so Play cannot land on the
    // music channel.
    Mix_ReserveChannels(kMusicChannel + 1);
    open_ = true;
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Part-way chunks point into cached bytes, so they go first, and both go before the mixer
    // closes; left to member destruction they would be freed after it.
    playing_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Finished channels go first: an entry may hold the last reference to its buffer, and dropping it
// lets the second step free that buffer's chunk in the same call. A paused channel still counts as
// playing.
void SdlMixer::DropExpired() {
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (!Mix_Playing(it->first))
            it = playing_.erase(it);
        else
            ++it;
    }
    std::erase_if(chunks_, [](const auto& kv) { return kv.second.first.expired(); });
}

SdlMixer::Converted* SdlMixer::Chunk(const std::shared_ptr<const SampleBuffer>& buffer, float pitch) {
    // Whole percents let nearby pitches share a chunk: 1.004 and 1.0 both give 100. At 150, a
    // 22050 Hz buffer is declared as 33075 Hz below.
    const int pitchPercent = std::clamp(static_cast<int>(std::lround(pitch * 100.0f)), 10, 400);
    const ChunkKey key{buffer.get(), pitchPercent};
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        if (!it->second.first.expired()) return it->second.second.get();
        chunks_.erase(it); // an old buffer's address came round again
    }
    if (buffer->channels <= 0 || buffer->sampleRate <= 0 || buffer->Frames() <= 0) return nullptr;
    // Played faster by claiming a higher source rate: pitch and speed move together, as the engine's do.
    const int sourceRate = std::max(1, buffer->sampleRate * pitchPercent / 100);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(std::min(buffer->channels, 8)), sourceRate, format_,
                          static_cast<Uint8>(deviceChannels_), frequency_) < 0) {
        Log::Warning(std::string("Sound cannot be converted: ") + SDL_GetError());
        return nullptr;
    }
    auto conv = std::make_unique<Converted>();
    const std::size_t count = static_cast<std::size_t>(buffer->Frames()) * buffer->channels;
    const std::size_t sourceBytes = count * sizeof(float);
    conv->bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    float* f = reinterpret_cast<float*>(conv->bytes.data());
    for (std::size_t i = 0; i < count; ++i) f[i] = std::clamp(buffer->samples[i], -1.0f, 1.0f);
    cvt.len = static_cast<int>(sourceBytes);
    cvt.buf = conv->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(std::string("Sound conversion failed: ") + SDL_GetError());
        return nullptr;
    }
    conv->bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The vector has its final size here, and moving the unique_ptr into the map leaves the
    // Converted in place, so the chunk's pointer stays good.
    conv->chunk = Mix_QuickLoad_RAW(conv->bytes.data(), static_cast<Uint32>(conv->bytes.size()));
    if (!conv->chunk) return nullptr;
    Converted* c = conv.get();
    chunks_[key] = {buffer, std::move(conv)};
    return c;
}

int SdlMixer::Start(int channel, const std::shared_ptr<const SampleBuffer>& buffer, float volume, bool loop,
                    float pitch, float startSeconds) {
    if (!open_ || !buffer) return -1;
    DropExpired();
    Converted* c = Chunk(buffer, pitch);
    if (!c) return -1;
    Playing entry{buffer, nullptr};
    Mix_Chunk* chunk = c->chunk;
    if (startSeconds > 0 && !loop) {
        // Skip whole sample frames of the device's format.
        const int frameBytes = (SDL_AUDIO_BITSIZE(format_) / 8) * deviceChannels_;
        // The start time counts in the unpitched sound. At pitch 2, one second in is half a second
        // of converted audio: 22050 frames at 44100 Hz, or 88200 bytes in 16-bit stereo.
        const double pitchRate = std::clamp(static_cast<double>(pitch), 0.1, 4.0);
        const std::size_t skip = static_cast<std::size_t>(startSeconds / pitchRate * frequency_) * frameBytes;
        if (skip >= c->bytes.size()) return -1; // past the end: nothing to hear
        entry.partial = std::make_unique<Converted>();
        entry.partial->chunk = Mix_QuickLoad_RAW(c->bytes.data() + skip, static_cast<Uint32>(c->bytes.size() - skip));
        if (!entry.partial->chunk) return -1;
        chunk = entry.partial->chunk;
    }
    const int ch = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (ch < 0) return -1;
    Mix_Volume(ch, ToMixVolume(volume));
    playing_[ch] = std::move(entry);
    return ch;
}

int SdlMixer::Play(const std::shared_ptr<const SampleBuffer>& buffer, float volume, bool loop, float pitch,
                   float startSeconds) {
    return Start(-1, buffer, volume, loop, pitch, startSeconds);
}

int SdlMixer::PlayMusic(const std::shared_ptr<const SampleBuffer>& buffer, float volume) {
    if (!open_ || !buffer) return -1;
    // Halted before Start so that its sweep can drop the old music's entry. The old music stays
    // stopped even if the new one fails to start.
    Mix_HaltChannel(kMusicChannel);
    return Start(kMusicChannel, buffer, volume, true, 1.0f, 0.0f);
}

bool SdlMixer::IsMusicChannelFree() const { return open_ && Mix_Playing(kMusicChannel) == 0; }

void SdlMixer::Stop(int channel) {
    // SDL_mixer reads -1 as every channel, so the range check also keeps a failed Play's -1 from
    // halting everything. SetVolume and Pause need it for the same reason.
    if (open_ && channel >= 0 && channel < kChannels) Mix_HaltChannel(channel);
}

void SdlMixer::SetVolume(int channel, float volume) {
    if (open_ && channel >= 0 && channel < kChannels) Mix_Volume(channel, ToMixVolume(volume));
}

void SdlMixer::Pause(int channel, bool paused) {
    if (!open_ || channel < 0 || channel >= kChannels) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

bool SdlMixer::IsPlaying(int channel) const {
    return open_ && channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

void SdlMixer::StopAll() {
    if (open_) Mix_HaltChannel(-1);
}

} // namespace engine
