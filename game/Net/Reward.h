#pragma once
// The claim service's reply to a promotional code: the text to show and the bundles to pay.
// Only `reply` and `bundles` are read; the others are kept as they come.
#include "engine/json/Json.h"

#include "game/Net/RewardBundle.h"

#include <string>
#include <vector>

namespace game {

struct Reward {
    std::string slug;
    std::string gane;
    std::string token;
    std::string status;
    std::string created;
    std::string reply;
    std::vector<RewardBundle> bundles;
};
MIRELOT_JSON_RECORD(Reward, slug, gane, token, status, created, reply, bundles)

} // namespace game
