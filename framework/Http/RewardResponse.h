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
};
MIRELOT_JSON_RECORD(RewardResponse, success, reply, message, game, bundles)

} // namespace fw
