#pragma once
// Reads the rewards service's reply. A body that is empty (or null) gives no reply; a body that is
// not a JSON object is rejected, with the reason.
#include "framework/Http/RewardResponse.h"

#include <optional>
#include <string>
#include <string_view>

namespace fw {

class RewardResponseParser {
public:
    struct Result {
        std::optional<RewardResponse> response;
        bool rejected = false;
        std::string error;
    };
    static Result Parse(std::string_view text);
    // The reply or none (a rejected body also gives none).
    static std::optional<RewardResponse> ParseData(std::string_view text) { return Parse(text).response; }
};

} // namespace fw
