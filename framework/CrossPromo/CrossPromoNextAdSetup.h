/*
 * Holds at most one prepared ad per placement size: the manager sets it once the picture is on
 * disk, and Show copies it out and then erases it.
 */
#pragma once
// The ad prepared for each placement size: a promoted game and one of its pictures.
#include "framework/CrossPromo/CrossPromoPromotedApplication.h"

#include <map>
#include <optional>
#include <utility>

namespace fw {

class CrossPromoNextAdSetup {
public:
    using ImageSize = CrossPromoMedia::ImageSize;
    using AdInfo = std::pair<CrossPromoPromotedApplication, CrossPromoMedia>;

    bool HasNextAdInfo(ImageSize size) const { return ads_.count(size) > 0; }
    std::optional<AdInfo> GetNextAdInfo(ImageSize size) const {
        auto it = ads_.find(size);
        if (it == ads_.end()) return std::nullopt;
        return it->second;
    }
    void SetAdInfoForPlacements(ImageSize size, CrossPromoPromotedApplication app, CrossPromoMedia media) {
        // A newer ad replaces the one waiting for the same size.
        ads_[size] = {std::move(app), std::move(media)};
    }
    // Erasing a size that has no ad does nothing.
    void SetEmptyAdInfoForPlacements(ImageSize size) { ads_.erase(size); }

private:
    std::map<ImageSize, AdInfo> ads_;
};

} // namespace fw
