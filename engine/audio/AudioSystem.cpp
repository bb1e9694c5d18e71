#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/scene/Handle.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct AudioState {
    std::unique_ptr<AudioOutput> output = std::make_unique<NullAudioOutput>();
    std::vector<AudioSource*> sources;
    std::vector<AudioMixer*> mixers;
    // Update's copies (a source may start or stop others as it advances), kept for their capacity.
    std::vector<AudioMixer*> mixersNow;
    std::vector<Handle<AudioSource>> sourcesNow;
};

// Never destroyed: sources and mixers may outlive static destruction order at exit.
AudioState& S() {
    static auto* s = new AudioState;
    return *s;
}

ProcessResetRegistration reset{"engine.AudioSystem", [] {
                                   AudioSystem::SetOutput(std::make_unique<NullAudioOutput>());
                                   AudioListener::volume = 1.f;
                                   AudioListener::pause = false;
                               }};

const Subscription frameHook =
    Loop::AddPreUpdateHook([] { AudioSystem::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });

} // namespace

AudioOutput& AudioSystem::output() { return *S().output; }

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    if (!output) return;
    for (AudioSource* s : S().sources) s->Stop();
    S().output = std::move(output);
}

NullAudioOutput* AudioSystem::nullOutput() { return dynamic_cast<NullAudioOutput*>(S().output.get()); }

void AudioSystem::Update(float scaledSeconds, float unscaledSeconds) {
    auto& state = S();
    state.mixersNow.assign(state.mixers.begin(), state.mixers.end());
    for (AudioMixer* m : state.mixersNow) m->Advance(scaledSeconds, unscaledSeconds);
    state.sourcesNow.assign(state.sources.begin(), state.sources.end());
    for (auto& h : state.sourcesNow)
        if (AudioSource* s = h.Get()) s->Advance(unscaledSeconds);
    state.mixersNow.clear();
    state.sourcesNow.clear();
}

void AudioSystem::Register(AudioSource* s) { S().sources.push_back(s); }
void AudioSystem::Unregister(AudioSource* s) { std::erase(S().sources, s); }
void AudioSystem::Register(AudioMixer* m) { S().mixers.push_back(m); }
void AudioSystem::Unregister(AudioMixer* m) { std::erase(S().mixers, m); }

} // namespace engine
