/*
 * Hands out sound clips by path, creating each as a pending clip whose length comes from a
 * built-in table. The samples are requested separately: when a real output exists, a job with the
 * clip, its synthesizer call and its cache file goes to the worker. A map of requests keeps the
 * same clip from being queued twice.
 */
#include "content/sound/ClipLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/Resources.h"

#include "content/sound/SoundBank.h"
#include "content/sound/SynthWorker.h"

#include <cstdio>
#include <map>
#include <string>

namespace content::sound {
namespace {

struct ClipShape {
    int frames;
    int sampleRate;
    int channels;
};
#include "content/sound/SoundShapes.inc"

// The tables are indexed by clip and track number, so a missing entry would mean reading past the
// end.
static_assert(std::size(kEffectShapes) == static_cast<std::size_t>(game::eSoundClipsCount));
static_assert(std::size(kMusicShapes) == static_cast<std::size_t>(SoundBank::kMusicTrackCount));

// Clips whose samples have been asked of the worker, by resource path.
std::map<std::string, std::weak_ptr<engine::AudioClip>>& Requested() {
    static std::map<std::string, std::weak_ptr<engine::AudioClip>> m;
    return m;
}
engine::ProcessResetRegistration reset{"content.sound.ClipLibrary", [] { Requested().clear(); }};

std::filesystem::path CacheFile(const char* kind, int index) {
    char name[64];
    // The source hash is part of the name, so a build with a different hash looks for new files
    // instead of reading old sounds.
    std::snprintf(name, sizeof name, "%s-%d-%016llx.pcm", kind, index, kSynthSourceHash);
    return ClipLibrary::CacheFolder() / name;
}

template <typename Make>
std::shared_ptr<engine::AudioClip> Get(const std::string& path, int index, const ClipShape& shape, const char* kind,
                                       int cacheIndex, bool first, Make make) {
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) {
        // The cast keeps the fraction: 66150 frames at 44100 a second give 1.5 s, not 1.
        clip = engine::AudioClip::CreatePending(path, static_cast<float>(shape.frames) / shape.sampleRate, index);
        engine::Resources::Register<engine::AudioClip>(path, clip);
    }
    // Nothing plays through the null output: the length is all a headless run needs.
    const bool plays = engine::AudioSystem::nullOutput() == nullptr;
    // The map holds weak pointers, so it keeps no clip alive; a new clip under an old path no
    // longer matches and is requested again. For a clip already requested, `first` changes
    // nothing.
    if (plays && clip->samplesPending() && Requested()[path].lock() != clip) {
        Requested()[path] = clip;
        SynthWorker::Enqueue({clip, make, CacheFile(kind, cacheIndex), shape.sampleRate, shape.channels, shape.frames},
                             first);
    }
    return clip;
}

} // namespace

std::filesystem::path ClipLibrary::CacheFolder() { return engine::Application::persistentDataPath() / "sounds"; }

std::shared_ptr<engine::AudioClip> ClipLibrary::Effect(game::eSoundClips clip, bool first) {
    const int index = static_cast<int>(clip);
    const std::string path = "Sounds/" + std::to_string(index);
    if (index < 0 || index >= game::eSoundClipsCount) {
        // Not one of the game's clips: made here and now, as the synthesizer has it.
        if (auto made = engine::Resources::Load<engine::AudioClip>(path)) return made;
        auto made =
            engine::AudioClip::Create(path, std::make_shared<engine::SampleBuffer>(SoundBank::Make(clip)), index);
        engine::Resources::Register<engine::AudioClip>(path, made);
        return made;
    }
    return Get(path, index, kEffectShapes[index], "effect", index, first, [clip] { return SoundBank::Make(clip); });
}

std::shared_ptr<engine::AudioClip> ClipLibrary::Music(int trackIndex) {
    // SoundBank makes track 0 for an index out of range.
    const int track = trackIndex >= 0 && trackIndex < SoundBank::kMusicTrackCount ? trackIndex : 0;
    // The path keeps the caller's index while the shape, cache file and synthesis use the
    // corrected track: -1 becomes "Music/-1" but shares track 0's cache file.
    return Get("Music/" + std::to_string(trackIndex), trackIndex, kMusicShapes[track], "music", track, true,
               [track] { return SoundBank::MakeMusic(track); });
}

} // namespace content::sound
