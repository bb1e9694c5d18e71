#pragma once
// Plays clips on its object: one main clip (Play/Stop/Pause, time, loop) and any number of
// one-shots on top. Positions advance in real time, times pitch. A clip that does not loop
// ends by itself; isPlaying reads true while the main clip or a one-shot is playing (not
// while paused). Disabling the source stops it; enabling it plays the clip again when
// playOnAwake is set.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.f; // 0..1
    float pitch = 1.f;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // Starts the clip from the beginning (or from a time set while stopped).
    void Play();
    void Stop(); // also ends the one-shots
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);

    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;
    void SetTime(float seconds);

    // What the output gets for a voice of this source scaled by volumeScale.
    float EffectiveVolume(float volumeScale = 1.f) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct Voice {
        int id = 0;
        std::shared_ptr<AudioClip> clip;
        float time = 0.f;
        float scale = 1.f;
        bool loop = false;
        float sentVolume = -1.f;
        bool sentPaused = false;
        bool awaitingSamples = false; // started before its clip's samples were made
    };
    Voice Start(const std::shared_ptr<AudioClip>& c, float startTime, float scale, bool looping);
    void End(Voice& v);
    // Advances and ends voices; pushes volume and pause changes.
    void Advance(float seconds);
    bool heldByListener() const;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    float pendingTime_ = 0.f;
};

} // namespace engine
