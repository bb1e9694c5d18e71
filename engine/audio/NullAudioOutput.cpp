/*
 * Plays nothing and records what it was asked: Play appends a voice, and the other calls change
 * that record, found by its id.
 */
#include "engine/audio/NullAudioOutput.h"

namespace engine {

int NullAudioOutput::Play(const AudioVoiceRequest& request) {
    Voice v;
    v.id = nextId_++;
    v.request = request;
    // Later changes go to this copy, so request keeps the volume first asked for.
    v.volume = request.volume;
    voices_.push_back(v);
    return v.id;
}

void NullAudioOutput::Stop(int voice) {
    // A stopped voice stays in the list, so Find still returns it while playing() leaves it out.
    if (Voice* v = FindMutable(voice)) v->playing = false;
}
void NullAudioOutput::SetVolume(int voice, float volume) {
    if (Voice* v = FindMutable(voice)) v->volume = volume;
}
void NullAudioOutput::SetPaused(int voice, bool paused) {
    if (Voice* v = FindMutable(voice)) v->paused = paused;
}

std::vector<NullAudioOutput::Voice> NullAudioOutput::playing() const {
    std::vector<Voice> out;
    for (const auto& v : voices_)
        if (v.playing) out.push_back(v);
    return out;
}

const NullAudioOutput::Voice* NullAudioOutput::Find(int voice) const {
    for (const auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

// Null for an unknown id, which the callers above ignore.
NullAudioOutput::Voice* NullAudioOutput::FindMutable(int voice) {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

} // namespace engine
