#pragma once
// The headless start scene until the main scene is composed: the pet with its needs, touch and
// movement, the wallet's flights, the sticker pool, feeding with two foods (one costs 5 coins,
// one is free) and the growth with its evolve button and tap markers.
#include <string_view>

namespace engine {
class Scene;
}

namespace content {

class CareScene {
public:
    static constexpr std::string_view kName = "Care";
    static constexpr int foodPrice = 5;

    static void Build(engine::Scene& scene);
};

} // namespace content
