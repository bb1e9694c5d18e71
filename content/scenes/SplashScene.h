#pragma once
// The splash scene (build index 0): the water, the game's logo, a progress bar and the "tap to
// continue" prompt, with the loader that brings in the main scene. Which loader it holds is
// this scene's choice: the game's own scene-merge loader.
#include <string_view>

namespace engine {
class Scene;
}

namespace content {

class SplashScene {
public:
    static constexpr std::string_view kName = "Splash";
    static constexpr int kBuildIndex = 0;

    static void Build(engine::Scene& scene);
};

} // namespace content
