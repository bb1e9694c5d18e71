#include "content/scenes/CatalogueSprites.h"

#include "content/art/CareIcons.h"
#include "content/scenes/SceneKit.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "game/Markets/FoodDataManager.h"

namespace content {
namespace {
constexpr int kFoodSpriteSize = 128;
} // namespace

void RegisterCatalogueSprites() {
    for (int id = 0; id < game::FoodDataManager::TotalFoods; ++id) {
        const std::string path = game::FoodDataManager::SpritePath(id);
        if (engine::Resources::IsRegistered(path)) continue;
        engine::Resources::Register<engine::Sprite>(
            path, kit::Painted("Food " + std::to_string(id), kFoodSpriteSize, kFoodSpriteSize,
                               [] { return art::PaintFoodIcon(kFoodSpriteSize); }));
    }
}

} // namespace content
