#pragma once
// A catalogue picture for a widget: an http(s) address is downloaded and decoded off the main
// thread; any other text names a packaged sprite by a path whose every part is a safe file name.
// Replies too large or that do not decode give no sprite.
#include "engine/net/RequestHandle.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace game {

class CrossPicture {
public:
    static constexpr std::size_t kMaxPictureBytes = 16u << 20;
    using Done = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // `done` runs once with the sprite, or null on failure; never when `owner` has died first.
    static engine::RequestHandle Load(const std::string& url, Done done, std::weak_ptr<void> owner);
    static bool IsExternal(const std::string& url);
    // A packaged path: parts of [A-Za-z0-9._-]+ joined by "/", none "." or "..".
    static bool IsSafeResourcePath(const std::string& path);
};

} // namespace game
