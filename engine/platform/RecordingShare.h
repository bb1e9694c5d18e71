#pragma once
// The share point of tests: opens no share sheet; it logs the hand-over and
// keeps what was shared. `fail` makes every share fail (nothing is kept then).
#include "engine/core/Log.h"
#include "engine/platform/IShare.h"

#include <vector>

namespace engine::platform {

class RecordingShare : public IShare {
public:
    bool ShareMedia(const ShareContent& content) override {
        if (fail) return false;
        Log::Info("Share: \"" + content.text + "\"" +
                  (content.image ? " with a " + std::to_string(content.image->width) + "x" +
                                       std::to_string(content.image->height) + " picture"
                                 : std::string()));
        shared.push_back(content);
        return true;
    }
    std::vector<ShareContent> shared;
    bool fail = false;
};

} // namespace engine::platform
