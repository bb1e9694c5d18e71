/*
 * Turns the picture text of a catalogue entry into a sprite by one of two routes. Load looks for
 * an http(s) prefix first: without one it answers inside the call, from the packaged sprites or
 * with null, and with one it answers when the reply comes.
 */
#include "game/Cross/CrossPicture.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Resources.h"

#include "framework/CrossPromo/CrossPromoConfig.h"

#include <string_view>

namespace game {

bool CrossPicture::IsExternal(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

bool CrossPicture::IsSafeResourcePath(const std::string& path) {
    if (path.empty()) return false;
    std::string_view rest = path;
    // Each part between slashes is checked by itself: "a/b.png" tests "a", then "b.png", where no
    // slash is left and the path passes.
    while (true) {
        const std::size_t slash = rest.find('/');
        if (!fw::IsSafeFileName(rest.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

engine::RequestHandle CrossPicture::Load(const std::string& url, Done done, std::weak_ptr<void> owner) {
    if (!IsExternal(url)) {
        std::shared_ptr<engine::Sprite> sprite;
        if (IsSafeResourcePath(url))
            sprite = engine::Resources::Load<engine::Sprite>(url);
        else if (!url.empty())
            engine::Log::Warning("A catalogue picture names neither an address nor a packaged sprite; not shown");
        // The callback runs before Load returns here, so callers must set their own state before
        // calling Load.
        done(std::move(sprite));
        return {};
    }
    return engine::HttpClient::GetImage(
        url,
        [done = std::move(done)](const engine::HttpResponse& response) {
            if (!response.ok() || response.status >= 400 || !response.image ||
                response.body.size() > kMaxPictureBytes) {
                done(nullptr);
                return;
            }
            done(engine::Sprite::Create("CrossPromotion", *response.image));
        },
        std::move(owner));
}

} // namespace game
