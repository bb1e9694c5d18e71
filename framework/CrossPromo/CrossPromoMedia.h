#pragma once
// One picture of a promoted game: its file name on the picture host, the placement size it is
// drawn for and whether it may be shown.
#include <optional>
#include <string>

namespace fw {

struct CrossPromoMedia {
    enum class ImageSize {
        InterstitialLandscape,
        InterstitialPortrait,
        InlineRectangle,
        Rectangle,
        Banner,
        LargeBanner,
        Icon
    };
    static constexpr int kImageSizes = 7;

    std::string filename;
    std::string imageSize;
    bool enabled = false;

    // The configuration's text of a size ("BANNER_640x100", ...); none outside the table.
    static std::optional<std::string> ImageSizeString(ImageSize size);
    static std::optional<std::string> ImageSizeString(int size);
};

} // namespace fw
