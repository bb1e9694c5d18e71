/*
 * Turns the body of a rewards reply into a RewardResponse in two passes. The first reads the whole
 * record; the second goes back to the raw JSON to catch quantities that an int cannot hold.
 * Callers tell an empty body from a bad one by the rejected flag, as neither carries a response.
 */
#include "framework/Http/RewardResponseParser.h"

#include "engine/core/Log.h"

namespace fw {

RewardResponseParser::Result RewardResponseParser::Parse(std::string_view text) {
    Result result;
    auto parsed = engine::ParseJson(text, engine::JsonLimits{kMaxReplyBytes, "Rewards reply"});
    if (parsed.status == engine::JsonParseStatus::Empty) return result;
    if (!parsed.ok() || !parsed.value.is_object()) {
        result.rejected = true;
        result.error = parsed.ok() ? "the reply is not an object" : parsed.error;
        return result;
    }
    RewardResponse response;
    engine::TryReadJson(parsed.value, response);
    // A quantity that does not fit keeps no part of its value: the bundle is refused whole.
    if (const engine::Json* bundles = engine::FindMemberIgnoreCase(parsed.value, "bundles");
        bundles && bundles->is_array() && bundles->size() == response.bundles.size())
        for (std::size_t i = 0; i < response.bundles.size(); ++i) {
            const engine::Json& bundle = (*bundles)[i];
            if (!bundle.is_object() || !bundle.contains("quantity")) continue;
            if (engine::JsonInteger<int>(bundle["quantity"])) continue;
            engine::Log::Warning("Rewards reply: bundle " + std::to_string(i) + " has quantity " +
                                 engine::ToJsonText(bundle["quantity"]).substr(0, 40) +
                                 ", not a whole number in range");
            // The value must be negative: PasswordController refuses -1 for gems, coins and age
            // alike, while 0 would pass as an age and be stored as 1.
            response.bundles[i].quantity = kRefusedQuantity;
        }
    result.response = std::move(response);
    return result;
}

} // namespace fw
