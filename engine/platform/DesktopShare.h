#pragma once
// The share point of a desktop: there is no share sheet, so a shared picture is written as a PNG
// into the "pictures" folder of the data folder and a toast tells the player where it went. A
// share without a picture only shows its text. A picture that cannot be written fails the share
// and the toast says so.
#include "engine/platform/IShare.h"

#include <filesystem>

namespace engine::platform {

class DesktopShare : public IShare {
public:
    static constexpr const char* kFolderName = "pictures";

    // `folder` empty: the "pictures" folder of Application::persistentDataPath(), found on first share.
    explicit DesktopShare(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    bool ShareMedia(const ShareContent& content) override;

    // The file the last successful share wrote; empty before.
    const std::filesystem::path& lastFile() const { return lastFile_; }

private:
    std::filesystem::path NextFile();

    std::filesystem::path folder_;
    std::filesystem::path lastFile_;
};

} // namespace engine::platform
