#pragma once
// Which clock moves a mixer's snapshot transitions.
namespace engine {

enum class AudioMixerUpdateMode { Normal, UnscaledTime };

} // namespace engine
