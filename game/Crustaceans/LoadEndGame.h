#pragma once
// The end-game tank: shows one axolotl for every type the player has unlocked and dresses the
// water by how many there are (dirty when none, then clean, algae, moulded stones, and at
// eight a backlight). Counts between the steps leave the dressing as it was.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include <optional>
#include <vector>

namespace game {

class LoadEndGame : public engine::MonoBehaviour {
public:
    // What a level switches on; nothing for a level that keeps the tank as it is.
    struct Dressing {
        bool stonesMold = false;
        bool dirtWater = false;
        bool algae = false;
        bool backlight = false;
    };
    static std::optional<Dressing> DressingFor(int level);

    int currentLevel = 0;
    // Index = axolotl type.
    std::vector<engine::Handle<engine::GameObject>> axolotlsObjs;
    std::vector<engine::Handle<engine::GameObject>> stonesMold;
    engine::Handle<engine::GameObject> dirtWater;
    engine::Handle<engine::GameObject> algae;
    engine::Handle<engine::GameObject> backlight;

    // Moulded stones, dirty water, algae and backlight all on or off.
    void SetAll(bool status);

protected:
    void OnEnable() override;

private:
    void Dress(const Dressing& dressing);
};

} // namespace game
