/*
 * Checks PNG encoding and image decoding in memory: first a round trip, then input that must be
 * refused. Pattern supplies images whose pixels differ by position. The damaged inputs are made
 * from the encoder's own output, so those tests also depend on EncodePng working.
 */
#include "engine/net/ImageCodec.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Red and alpha follow x and green follows y, so swapped rows or a lost channel show up in the
// comparison; at x = 15 red is 600, which the cast wraps to 88.
PixelBuffer Pattern(int w, int h) {
    PixelBuffer image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.At(x, y) = Rgba8{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 30),
                                   static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x * 10)};
    return image;
}

TEST(ImageCodecTest, PngRoundTripKeepsEveryPixelAndTheRowOrder) {
    const PixelBuffer image = Pattern(5, 3);
    const auto png = ImageCodec::EncodePng(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
    const auto decoded = ImageCodec::DecodeImage(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->pixels, image.pixels);
}

TEST(ImageCodecTest, GarbageAndTruncatedImagesAreRefused) {
    const std::string text = "definitely not an image";
    EXPECT_FALSE(ImageCodec::DecodeImage({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    EXPECT_FALSE(ImageCodec::DecodeImage({}));

    auto png = ImageCodec::EncodePng(Pattern(16, 16));
    // Half the file still holds the PNG signature, so this is a different case from the plain text
    // above.
    png.resize(png.size() / 2);
    EXPECT_FALSE(ImageCodec::DecodeImage(png));
}

TEST(ImageCodecTest, AHeaderClaimingAnAbsurdSizeIsRefused) {
    // A valid 1x1 PNG whose header then claims 100000 x 100000 pixels.
    auto png = ImageCodec::EncodePng(PixelBuffer(1, 1, Rgba8{1, 2, 3, 4}));
    ASSERT_GT(png.size(), 24u);
    // 100000 is 0x000186A0, most significant byte first as PNG stores it.
    const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
    std::copy(side, side + 4, png.begin() + 16); // width
    std::copy(side, side + 4, png.begin() + 20); // height
    EXPECT_FALSE(ImageCodec::DecodeImage(png));
}

TEST(ImageCodecTest, EmptyImageEncodesToNothing) { EXPECT_TRUE(ImageCodec::EncodePng(PixelBuffer{}).empty()); }

} // namespace
} // namespace engine
