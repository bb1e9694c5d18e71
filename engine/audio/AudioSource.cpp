/*
 * Models playback as voices with their own clocks and mirrors them to the audio output. Start
 * builds a voice and asks the output to play it, End stops it, and Advance moves the clocks,
 * retires finished voices and sends volume or pause changes. Position and end come from this
 * model, so a voice the output could not play (id 0) still runs its course.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource() { AudioSystem::Register(this); }

AudioSource::~AudioSource() {
    if (main_) End(*main_);
    for (auto& v : oneShots_) End(v);
    AudioSystem::Unregister(this);
}

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (mute) return 0.f;
    // Only volume is capped at 1: volume 0.5 with a scale of 3 gives 1.5 before the group and
    // listener gains.
    float v = Mathf::Clamp01(volume) * std::max(volumeScale, 0.f);
    if (outputAudioMixerGroup) v *= outputAudioMixerGroup->EffectiveGain();
    if (!ignoreListenerVolume) v *= std::max(AudioListener::volume, 0.f);
    return v;
}

bool AudioSource::heldByListener() const { return AudioListener::pause && !ignoreListenerPause; }

AudioSource::Voice AudioSource::Start(const std::shared_ptr<AudioClip>& c, float startTime, float scale, bool looping) {
    Voice v;
    v.clip = c;
    v.time = startTime;
    v.scale = scale;
    v.loop = looping;
    v.awaitingSamples = c->samplesPending();
    AudioVoiceRequest r;
    r.clipName = c->name;
    r.samples = c->sampleBuffer();
    r.volume = EffectiveVolume(scale);
    r.pitch = pitch;
    r.loop = looping;
    r.startTime = startTime;
    v.id = AudioSystem::output().Play(r);
    v.sentVolume = r.volume;
    // The request has no pause field, so a voice started while the listener is paused must be
    // paused right afterwards.
    v.sentPaused = heldByListener();
    if (v.sentPaused && v.id) AudioSystem::output().SetPaused(v.id, true);
    return v;
}

void AudioSource::End(Voice& v) {
    if (v.id) AudioSystem::output().Stop(v.id);
    // Clearing the id keeps a second End from stopping the voice again.
    v.id = 0;
}

void AudioSource::Play() {
    if (main_) End(*main_);
    main_.reset();
    paused_ = false;
    if (!clip) {
        Log::Warning("AudioSource.Play: no clip on " + (gameObject() ? gameObject()->name : std::string("?")));
        return;
    }
    // A time set while stopped had no upper limit, so it is held to the clip's length here, then
    // used up.
    float start = std::clamp(pendingTime_, 0.f, clip->length());
    pendingTime_ = 0.f;
    main_ = Start(clip, start, 1.f, loop);
}

void AudioSource::Stop() {
    if (main_) End(*main_);
    main_.reset();
    for (auto& v : oneShots_) End(v);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (!main_ || paused_) return;
    paused_ = true;
    if (main_->id) AudioSystem::output().SetPaused(main_->id, true);
    main_->sentPaused = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // The next update sends the pause state the listener wants.
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource.PlayOneShot: no clip");
        return;
    }
    oneShots_.push_back(Start(oneShot, 0.f, volumeScale, false));
}

// The listener's pause is not considered: a source it holds still reads as playing.
bool AudioSource::isPlaying() const { return (main_ && !paused_) || !oneShots_.empty(); }

float AudioSource::time() const { return main_ ? main_->time : pendingTime_; }

void AudioSource::SetTime(float seconds) {
    if (!main_) {
        pendingTime_ = std::max(seconds, 0.f);
        return;
    }
    bool wasPaused = paused_;
    float t = std::clamp(seconds, 0.f, main_->clip->length());
    auto c = main_->clip;
    // The output has no call to seek, so a new position needs a new voice.
    End(*main_);
    main_ = Start(c, t, 1.f, main_->loop);
    if (wasPaused) {
        // Pause does nothing while paused_ is set, so it is cleared first to let the new voice be
        // paused.
        paused_ = false;
        Pause();
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float seconds) {
    if (!main_ && oneShots_.empty()) return; // silent: nothing to move
    bool held = heldByListener();
    // A negative pitch still moves the position forward; a pitch of 0 holds it.
    float step = seconds * std::fabs(pitch);
    auto move = [&](Voice& v, bool voicePaused) {
        // Returns false when the voice has ended.
        if (!voicePaused) {
            v.time += step;
            float len = v.clip->length();
            if (v.time >= len) {
                // A looping clip without length ends too, as fmod by 0 below would give NaN.
                if (!v.loop || len <= 0.f) {
                    End(v);
                    return false;
                }
                // Keeps the overshoot: 4.5 in a 2 second loop becomes 0.5.
                v.time = std::fmod(v.time, len);
            }
        }
        if (v.awaitingSamples && !v.clip->samplesPending()) {
            // The samples arrived: the voice starts sounding where the model has got to.
            End(v);
            v = Start(v.clip, v.time, v.scale, v.loop);
        }
        float vol = EffectiveVolume(v.scale);
        if (v.id && vol != v.sentVolume) AudioSystem::output().SetVolume(v.id, vol);
        v.sentVolume = vol;
        // Also covers a voice restarted just above: Start looks only at the listener's pause, so a
        // pause made by Pause is sent here.
        if (v.id && voicePaused != v.sentPaused) AudioSystem::output().SetPaused(v.id, voicePaused);
        v.sentPaused = voicePaused;
        return true;
    };
    // paused_ holds the main voice alone; one-shots stop moving only when the listener holds them.
    if (main_ && !move(*main_, paused_ || held)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& v) { return !move(v, held); });
}

} // namespace engine
