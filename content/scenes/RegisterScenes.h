#pragma once
// Puts the game's scenes in the build list: the splash at 0 (the start scene), the main
// scene at 1; the window's demo by name only. Also puts the catalogues' pictures and
// the popup templates in place.
namespace content {

void RegisterScenes();

} // namespace content
