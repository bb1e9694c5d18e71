#pragma once
// Puts the game's scenes in the build settings; the start scene is index 0.
namespace content {

void RegisterScenes();

} // namespace content
