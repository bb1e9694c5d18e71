#pragma once
// Simple draws the sprite at its own size; Sliced stretches its middle to `size` keeping the
// border; Tiled repeats it over `size`.
namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

} // namespace engine
