#pragma once
// The scene's appearance catalogue: one look per axolotl type (in type order), the gacha's
// eggs, the sprite drawn where no hat is worn, and the material tables of the bodies.
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Pet/eAxolotlAge.h"
#include "game/Skins/AxolotlType.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace game {

struct AxolMaterialPair {
    std::shared_ptr<engine::Material> main;
    std::vector<int> gillId;
    std::vector<int> patternId;
};

struct AxolAdultType {
    std::vector<AxolMaterialPair> materials;
};

struct AxolPattern {
    std::vector<std::shared_ptr<engine::Sprite>> bodyParts;
};

struct AxolGills {
    int gillID = 0;
    std::shared_ptr<engine::Sprite> gillsSprites;
    std::shared_ptr<engine::Material> gillsMaterials;
};

class Skinner : public engine::MonoBehaviour {
public:
    static constexpr int eggCount = 9;

    // Found in the loaded scenes on first use; null when there is none.
    static Skinner* instance();

    std::vector<AxolotlType> axolotls;
    std::array<std::shared_ptr<engine::Sprite>, eggCount> eggs{};
    std::vector<std::shared_ptr<engine::Sprite>> eggEmoji;
    std::shared_ptr<engine::Sprite> emptySprite;
    std::vector<engine::Color> axolotlSimplifiedColors;

    std::vector<AxolMaterialPair> babyPairs;
    std::vector<AxolMaterialPair> childPairs;
    std::vector<AxolAdultType> adultPairs;
    std::vector<AxolPattern> adultPattern;
    std::vector<AxolGills> adultGills;

    // Never raised.
    static inline std::function<void(int)> NewSkinUnlocked;

    // The entry whose iD is the stored current type; null when none matches.
    const AxolotlType* GetCurrentAxolotl() const;
    // The entry whose identifier is the type; null otherwise.
    const AxolotlType* GetSpecificAxolotl(int type) const;
    // Null for a branch or local id outside the tables.
    std::shared_ptr<engine::Material> GetRawAdultMaterial(int branch, int localId) const;
    std::shared_ptr<engine::Material> GetMaterial(eAxolotlAge age, int colour) const;
    std::shared_ptr<engine::Material> GetColorlMaterial(int type) const;

protected:
    void OnDestroy() override;
};

} // namespace game
