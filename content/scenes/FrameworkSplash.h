#pragma once
// The splash scene that runs the framework's start-up: the studio's animation, the splash cover
// with the game's image, the studio logo and the load bar, the start-up screens shown above it,
// and the framework's root object with the popup stack, which stays for the whole session.
#include <string>

namespace engine {
class Scene;
}

namespace content {

// Builds the splash scene's objects into the scene being built.
void BuildFrameworkSplash(engine::Scene& scene);
// Makes the start scene (build index 0, registered under sceneName, replacing a registration of
// that name) hold the framework's start-up, and registers the popup templates it shows.
void UseFrameworkSplash(const std::string& sceneName = "Splash");

} // namespace content
