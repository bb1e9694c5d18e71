#pragma once
// Which clock an animator follows: game time (scaled, frozen at timeScale 0) or real time.
namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

} // namespace engine
