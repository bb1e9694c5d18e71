/*
 * Registers one painted sprite per catalogue id under the path that the catalogue's own SpritePath
 * gives, so a lookup by that path finds a picture.
 */
#include "content/scenes/CatalogueSprites.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/HatsDataManager.h"

#include "content/art/MarketArt.h"
#include "content/scenes/SceneKit.h"

#include <string>

namespace content {
namespace {

constexpr int kItemSpriteSize = 128;

void RegisterAll(int total, std::string (*pathOf)(int), const std::string& name,
                 engine::PixelBuffer (*paint)(int, int)) {
    // Ids run from 0 to total - 1; pathOf and paint must both accept every id in that range.
    for (int id = 0; id < total; ++id) {
        const std::string path = pathOf(id);
        // A path that is already taken keeps its sprite, so a repeated call adds nothing and an
        // earlier registration wins.
        if (engine::Resources::IsRegistered(path)) continue;
        // The callback holds paint and id by value, as it may run after this loop has ended.
        engine::Resources::Register<engine::Sprite>(
            path, kit::Painted(name + " " + std::to_string(id), kItemSpriteSize, kItemSpriteSize,
                               [paint, id] { return paint(id, kItemSpriteSize); }));
    }
}

} // namespace

void RegisterCatalogueSprites() {
    RegisterAll(game::FoodDataManager::TotalFoods, &game::FoodDataManager::SpritePath, "Food", &art::PaintMarketFood);
    RegisterAll(game::HatsDataManager::TotalHats, &game::HatsDataManager::SpritePath, "Hat", &art::PaintMarketHat);
    RegisterAll(game::EggsGroupDataManager::TotalGroups, &game::EggsGroupDataManager::SpritePath, "EggGroup",
                &art::PaintEggGroup);
}

} // namespace content
