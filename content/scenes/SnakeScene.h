#pragma once
// The snake minigame's own scene: the axolotl swims on and on through the tank, turned by holds
// on either half of the screen, eating worms for fun, dodging urchins and taking coins; the back
// button returns to the main scene, loaded afresh.
#include <string_view>

namespace engine {
class Scene;
}

namespace content {

class SnakeScene {
public:
    // The name a minigame entry passes to FunBehaviour::StartGame.
    static constexpr std::string_view kName = "Snake";
    static constexpr int kBuildIndex = 2;

    static void Build(engine::Scene& scene);
};

} // namespace content
