#include "framework/Http/RewardResponseParser.h"

namespace fw {

RewardResponseParser::Result RewardResponseParser::Parse(std::string_view text) {
    Result result;
    auto parsed = engine::ParseJson(text);
    if (parsed.status == engine::JsonParseStatus::Empty) return result;
    if (!parsed.ok() || !parsed.value.is_object()) {
        result.rejected = true;
        result.error = parsed.ok() ? "the reply is not an object" : parsed.error;
        return result;
    }
    RewardResponse response;
    engine::TryReadJson(parsed.value, response);
    result.response = std::move(response);
    return result;
}

} // namespace fw
