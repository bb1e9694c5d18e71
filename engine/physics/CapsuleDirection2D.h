#pragma once
// Which way a capsule's long side runs.
namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

} // namespace engine
