#pragma once
// One packaged sprite per catalogue id, loaded on first request and then kept. A missing
// resource leaves its entry empty, so the next request tries again.
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class SpriteCache {
public:
    SpriteCache(int count, std::function<std::string(int)> pathOf);

    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Null for an id outside the catalogue (logged) or a missing resource.
    std::shared_ptr<engine::Sprite> Get(int id);
    void Clear();

private:
    std::function<std::string(int)> pathOf_;
    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
};

} // namespace game
