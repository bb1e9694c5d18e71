#pragma once
// The hand-over point to the platform's share sheet. Main thread only. ShareMedia answers
// whether the share was handed over (false: it failed, and the service has told the player).
#include "engine/render/PixelBuffer.h"

#include <optional>
#include <string>

namespace engine::platform {

struct ShareContent {
    std::string text;
    std::string subject;
    std::string url;
    std::optional<PixelBuffer> image;
};

class IShare {
public:
    virtual ~IShare() = default;
    virtual bool ShareMedia(const ShareContent& content) = 0;
};

} // namespace engine::platform
