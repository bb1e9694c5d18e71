#pragma once
// The main scene (build index 1): the aquarium with its axolotl, the heads-up display, the care
// buttons and the managers behind them. Components are created in the order their start-up
// needs: managers first, then the pet, then the interface.
#include <string_view>

namespace engine {
class Scene;
}

namespace content {

class MainScene {
public:
    static constexpr std::string_view kName = "Main";
    static constexpr int kBuildIndex = 1;

    static void Build(engine::Scene& scene);
};

} // namespace content
