/*
 * Turns a placement size into the text that the configuration uses for it, so that sizes can be
 * compared with a media entry's imageSize.
 */
#include "framework/CrossPromo/CrossPromoMedia.h"

namespace fw {

// The table is indexed by enum value, so its order must follow ImageSize: 4 is Banner and gives
// "BANNER_640x100".
std::optional<std::string> CrossPromoMedia::ImageSizeString(int size) {
    static const char* const kTexts[kImageSizes] = {"INTERSTITIAL_LANDSCAPE_2048x1536",
                                                    "INTERSTITIAL_PORTRAIT_1536x2048",
                                                    "INLINE_RECTANGLE_600x500",
                                                    "RECTANGLE_800x800",
                                                    "BANNER_640x100",
                                                    "LARGE_BANNER_640x200",
                                                    "ICON_128x128"};
    if (size < 0 || size >= kImageSizes) return std::nullopt;
    return std::string(kTexts[size]);
}

std::optional<std::string> CrossPromoMedia::ImageSizeString(ImageSize size) {
    return ImageSizeString(static_cast<int>(size));
}

} // namespace fw
