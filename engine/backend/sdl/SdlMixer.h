#pragma once
// Plays sample buffers through SDL2_mixer: each buffer becomes a chunk in the device's format on
// first use (kept while the buffer lives), played on a free channel at a volume; one channel is
// kept for the looping music. Without a sound device (or SDL_AUDIODRIVER=dummy) it still
// accepts everything.
#include "engine/audio/SampleBuffer.h"

#include <map>
#include <memory>

struct Mix_Chunk;

namespace engine {

class SdlMixer {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannel = 0;

    // Opens the audio device; open() tells whether that worked.
    SdlMixer();
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool open() const { return open_; }

    // Starts a buffer on a free channel; returns the channel or -1 (no device, no free channel,
    // an empty buffer). volume 0..1; pitch resamples (faster and higher above 1); a start time
    // skips into the sound.
    int Play(const std::shared_ptr<const SampleBuffer>& buffer, float volume, bool loop, float pitch = 1.0f,
             float startSeconds = 0.0f);
    bool IsMusicChannelFree() const;
    // Music: one looping buffer on the reserved channel, replacing what played there.
    int PlayMusic(const std::shared_ptr<const SampleBuffer>& buffer, float volume);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    void Pause(int channel, bool paused);
    bool IsPlaying(int channel) const;
    void StopAll();

    std::size_t cachedChunks() const { return chunks_.size(); }

private:
    struct Converted;
    struct ChunkKey {
        const SampleBuffer* buffer;
        int pitchPercent;
        auto operator<=>(const ChunkKey&) const = default;
    };
    Converted* Chunk(const std::shared_ptr<const SampleBuffer>& buffer, float pitch);
    int Start(int channel, const std::shared_ptr<const SampleBuffer>& buffer, float volume, bool loop, float pitch,
              float startSeconds);
    void DropExpired();

    bool open_ = false;
    int frequency_ = 0;
    unsigned short format_ = 0;
    int deviceChannels_ = 0;
    // Keyed by the buffer; the weak pointer tells when it is gone so its chunk can go too.
    std::map<ChunkKey, std::pair<std::weak_ptr<const SampleBuffer>, std::unique_ptr<Converted>>> chunks_;
    // What each channel plays, so a chunk is not freed under a playing channel; a part-way
    // start's own chunk lives here too.
    struct Playing {
        std::shared_ptr<const SampleBuffer> buffer;
        std::unique_ptr<Converted> partial;
    };
    std::map<int, Playing> playing_;
};

} // namespace engine
