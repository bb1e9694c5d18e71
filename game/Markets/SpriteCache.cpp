/*
 * Serves sprites from a vector sized once in the constructor, so an id is a direct index and the
 * path function runs only while an entry is empty.
 */
#include "game/Markets/SpriteCache.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace game {

SpriteCache::SpriteCache(int count, std::function<std::string(int)> pathOf)
    : pathOf_(std::move(pathOf)), sprites_(static_cast<std::size_t>(count)) {}

std::shared_ptr<engine::Sprite> SpriteCache::Get(int id) {
    if (id < 0 || id >= static_cast<int>(sprites_.size())) {
        engine::Log::Warning("No sprite for id " + std::to_string(id));
        return nullptr;
    }
    auto& entry = sprites_[static_cast<std::size_t>(id)];
    if (!entry) entry = engine::Resources::Load<engine::Sprite>(pathOf_(id));
    return entry;
}

void SpriteCache::Clear() {
    // The vector keeps its size, so the same ids stay valid and load again.
    for (auto& s : sprites_) s.reset();
}

} // namespace game
