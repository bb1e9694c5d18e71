#pragma once
// The share point of a desktop (and of tests): opens no share sheet; it logs the hand-over and
// keeps what was shared.
#include "engine/core/Log.h"
#include "engine/platform/IShare.h"

#include <vector>

namespace engine::platform {

class RecordingShare : public IShare {
public:
    void ShareMedia(const ShareContent& content) override {
        Log::Info("Share: \"" + content.text + "\"" +
                  (content.image ? " with a " + std::to_string(content.image->width) + "x" +
                                       std::to_string(content.image->height) + " picture"
                                 : std::string()));
        shared.push_back(content);
    }
    std::vector<ShareContent> shared;
};

} // namespace engine::platform
