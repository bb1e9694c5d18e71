#include "content/sound/ClipLibrary.h"

#include "content/sound/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

#include <string>

namespace content::sound {
namespace {

template <typename Make>
std::shared_ptr<engine::AudioClip> Cached(const std::string& path, int index, Make make) {
    if (auto clip = engine::Resources::Load<engine::AudioClip>(path)) return clip;
    auto clip = engine::AudioClip::Create(path, std::make_shared<engine::SampleBuffer>(make()), index);
    engine::Resources::Register<engine::AudioClip>(path, clip);
    return clip;
}

} // namespace

std::shared_ptr<engine::AudioClip> ClipLibrary::Effect(game::eSoundClips clip) {
    const int index = static_cast<int>(clip);
    return Cached("Sounds/" + std::to_string(index), index, [clip] { return SoundBank::Make(clip); });
}

std::shared_ptr<engine::AudioClip> ClipLibrary::Music(int trackIndex) {
    return Cached("Music/" + std::to_string(trackIndex), trackIndex, [trackIndex] { return SoundBank::MakeMusic(trackIndex); });
}

} // namespace content::sound
