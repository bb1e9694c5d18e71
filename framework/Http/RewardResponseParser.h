#pragma once
// Reads the rewards service's reply. A body that is empty (or null) gives no reply; a body that is
// not a JSON object, or longer than kMaxReplyBytes, is rejected, with the reason. A bundle whose
// quantity is not a whole number in the int range reads as kRefusedQuantity (never wrapped).
#include "framework/Http/RewardResponse.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

class RewardResponseParser {
public:
    static constexpr std::size_t kMaxReplyBytes = 1024u * 1024u;
    static constexpr int kRefusedQuantity = -1;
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
