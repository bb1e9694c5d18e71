#pragma once
// The hand-over point of a share: keeps the share's canvas and end callback and gives the text
// and the picture to the platform's share service. Also the "SOCIAL_SHARE_ENABLED" switch.
#include "engine/render/PixelBuffer.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class CanvasGroup;
}

namespace game {

class SocialShareState {
public:
    static inline const std::string SOCIAL_SHARE_ENABLED_KEY = "SOCIAL_SHARE_ENABLED";

    // True when the service took the share; false when it failed (it has told the player).
    static bool ShareMedia(const std::string& message, std::optional<engine::PixelBuffer> picture,
                           engine::CanvasGroup* toDisable, std::function<void()> endCallback);

    static bool socialShareEnabled();
    static void SetSocialShareEnabled(bool enabled);

    static engine::Handle<engine::CanvasGroup>& canvasToDisable();
    static std::function<void()>& rewardCallback();
};

} // namespace game
