#pragma once
// Puts the game's scenes in the build list: the splash at 0 (the start scene), the main
// scene at 1.
namespace content {

void RegisterScenes();

} // namespace content
