#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct AudioState {
    std::unique_ptr<AudioOutput> output = std::make_unique<NullAudioOutput>();
    // While Update walks it, a source that goes away leaves a null in its place (removed after
    // the walk) and a new one waits at the end, so the walk sees the sources it began with that
    // still live, without copying the list.
    std::vector<AudioSource*> sources;
    bool advancing = false;
    bool holes = false;
    std::vector<AudioMixer*> mixers;
    // Update's copy (a mixer may be made or destroyed as another advances), kept for its capacity.
    std::vector<AudioMixer*> mixersNow;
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
    for (AudioSource* s : S().sources)
        if (s) s->Stop();
    S().output = std::move(output);
}

NullAudioOutput* AudioSystem::nullOutput() { return dynamic_cast<NullAudioOutput*>(S().output.get()); }

void AudioSystem::Update(float scaledSeconds, float unscaledSeconds) {
    auto& state = S();
    if (state.advancing) return; // called from a source's advance: the walk under way goes on
    state.mixersNow.assign(state.mixers.begin(), state.mixers.end());
    for (AudioMixer* m : state.mixersNow) m->Advance(scaledSeconds, unscaledSeconds);
    state.mixersNow.clear();
    struct Walk {
        AudioState& state;
        explicit Walk(AudioState& s) : state(s) { state.advancing = true; }
        ~Walk() {
            state.advancing = false;
            if (std::exchange(state.holes, false)) std::erase(state.sources, nullptr);
        }
    } walk(state);
    const std::size_t n = state.sources.size();
    for (std::size_t i = 0; i < n; ++i)
        if (AudioSource* s = state.sources[i]) s->Advance(unscaledSeconds);
}

void AudioSystem::Register(AudioSource* s) { S().sources.push_back(s); }

void AudioSystem::Unregister(AudioSource* s) {
    auto& state = S();
    if (!state.advancing) {
        std::erase(state.sources, s);
        return;
    }
    std::replace(state.sources.begin(), state.sources.end(), s, static_cast<AudioSource*>(nullptr));
    state.holes = true;
}

void AudioSystem::Register(AudioMixer* m) { S().mixers.push_back(m); }
void AudioSystem::Unregister(AudioMixer* m) { std::erase(S().mixers, m); }

} // namespace engine
