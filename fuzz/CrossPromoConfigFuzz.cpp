// The cross-promotion service's configuration reply: whatever it says, every name kept can be
// one path component inside the picture cache.
#include "framework/CrossPromo/CrossPromoConfig.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto reply = fw::CrossPromoData::Parse(fuzz::Text(data, size));
    if (!reply) return 0;
    FUZZ_CHECK(reply->data.application.has_value());
    for (const auto& app : reply->data.application->crossSale) {
        FUZZ_CHECK(fw::IsSafeFileName(app.id));
        FUZZ_CHECK(app.weight >= 0 && app.weight <= 1000);
        for (const auto& media : app.media) FUZZ_CHECK(fw::IsSafeFileName(media.filename));
    }
    return 0;
}
