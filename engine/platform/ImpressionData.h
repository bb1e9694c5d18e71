#pragma once
// What an ad impression reports: revenue when the network gives one, and where it came from.
#include <optional>
#include <string>

namespace engine::platform {

struct ImpressionData {
    std::optional<double> revenue;
    std::string instanceId;
    std::string instanceName;
    std::string auctionId;
    std::string adNetwork;
    std::string placement;
    std::string adFormat;
};

} // namespace engine::platform
