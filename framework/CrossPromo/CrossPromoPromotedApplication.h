#pragma once
// One of the studio's other games as the configuration promotes it: its pictures, its weight in
// the choice and its tracking and click addresses.
#include "framework/CrossPromo/CrossPromoMedia.h"

#include <string>
#include <vector>

namespace fw {

struct CrossPromoPromotedApplication {
    std::string id;
    std::string name;
    std::string appleId;
    std::string googleId;
    std::vector<CrossPromoMedia> media;
    int weight = 0;
    std::string impressionUrl;
    std::string clickUrl;

    // The click address, else the store's details page of the package.
    std::string GetStoreURL() const;
};

} // namespace fw
