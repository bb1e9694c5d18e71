// Images downloaded from services (PNG and JPEG).
#include "engine/net/ImageCodec.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image = engine::ImageCodec::DecodeImage(std::span<const std::uint8_t>(data, size));
    // Only an image that decodes reaches the encoder. Both results are dropped, so a finding here
    // is a crash or a sanitizer report.
    if (image) (void)engine::ImageCodec::EncodePng(*image);
    return 0;
}
