#pragma once
// One reward bundle of the rewards service's reply.
#include "engine/json/Json.h"

#include <string>

namespace fw {

struct RewardResponseData {
    std::string reply;
    int quantity = 0;
    std::string reward_type;
    std::string reward_name;
};
MIRELOT_JSON_RECORD(RewardResponseData, reply, quantity, reward_type, reward_name)

} // namespace fw
