#pragma once
// The rewards service's reply to a claimed code: the text to show, the product the code belongs
// to and its reward bundles.
#include "framework/Http/RewardResponseData.h"

#include <vector>

namespace fw {

struct RewardResponse {
    int success = 0;
    std::string reply;
    std::string message;
    std::string game;
    std::vector<RewardResponseData> bundles;
    // Not read from the reply: the lower-cased code of the request it answers, set when the
    // request is sent, so a late reply never lands on the code typed after it.
    std::string code;
};
MIRELOT_JSON_RECORD(RewardResponse, success, reply, message, game, bundles)

} // namespace fw
