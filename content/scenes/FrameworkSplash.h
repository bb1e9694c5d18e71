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
// Makes the start scene hold the framework's start-up and registers the popup templates it shows.
// sceneName is the name the start scene is (or will be) registered under at build index 0: the
// registration of that name gets this builder. The first registration holding an index serves
// it, so a start scene registered under another name would keep index 0.
void UseFrameworkSplash(const std::string& sceneName = "Splash");

} // namespace content
