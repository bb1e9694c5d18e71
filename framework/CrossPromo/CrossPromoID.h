#pragma once
// This app's identity in the cross-promotion service, packaged as "CrossPromo/CrossPromoID".
#include <memory>
#include <string>
#include <vector>

namespace fw {

struct CrossPromoID {
    enum class Audience { MixedAudience, GeneralAudience };
    static constexpr const char* kResource = "CrossPromo/CrossPromoID";

    std::string id;
    Audience audience = Audience::MixedAudience;
    std::string appleId;
    std::string googleId;
    bool autoRefreshQueries = false;
    std::vector<std::string> iosQueries;

    // The packaged asset (or one registered in its place); null when absent or unreadable.
    static std::shared_ptr<CrossPromoID> Load();
};

} // namespace fw
