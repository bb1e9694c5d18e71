#pragma once
// The window's demo: an aquarium with a painted axolotl, rising bubbles and a coin, a button
// that counts presses and pops a bubble sound, and a line of text in every font set. The start
// scene until the game's own scenes are registered.
#include <string_view>

namespace engine {
class Scene;
}

namespace content {

class DemoScene {
public:
    static constexpr std::string_view kName = "Demo";

    // Registers the scene at build index 0 when nothing holds that index yet.
    static void RegisterAsStartScene();
    static void Build(engine::Scene& scene);
};

} // namespace content
