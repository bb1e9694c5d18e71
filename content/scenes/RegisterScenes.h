#pragma once
// Puts the game's scenes in the build list: the splash at 0 (the start scene), the main
// scene at 1, the snake minigame at 2; the window's demo by name only. Also puts the catalogues' pictures and
// the popup templates in place.
namespace content {

// Which loader the splash scene holds: the framework's start-up (privacy notice, age gate,
// consent, launch counting) or the game's own tap-to-continue scene-merge loader.
enum class SplashLoader { Framework, Game };

void RegisterScenes(SplashLoader loader = SplashLoader::Framework);

} // namespace content
