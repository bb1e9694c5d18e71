#pragma once
// The configuration reply of the cross-promotion service: this app's entry with the games it
// promotes and the picture host's address. Read from outside text, so Parse checks what later
// becomes a file name or an address.
#include "framework/CrossPromo/CrossPromoPromotedApplication.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct CrossPromoCurrentApplication {
    std::string id;
    std::string name;
    std::string appleId;
    std::string googleId;
    int spacingLength = 0;
    std::vector<CrossPromoPromotedApplication> crossSale;
};

struct CrossPromoConfig {
    std::optional<CrossPromoCurrentApplication> application;
    std::string cdnUrl;
};

struct CrossPromoData {
    CrossPromoConfig data;

    // A reply bigger than this is not a configuration.
    static constexpr std::size_t kMaxReplyBytes = 1u << 20;

    // The reply read by member name. Nothing when it is not JSON, too large or has no
    // application; promoted games whose id is not a safe folder name, and pictures whose file
    // name is not a safe file name, are dropped with a log line.
    static std::optional<CrossPromoData> Parse(std::string_view text);
};

// A name that may become one path component: [A-Za-z0-9._-]+, neither "." nor "..".
bool IsSafeFileName(std::string_view name);

} // namespace fw
