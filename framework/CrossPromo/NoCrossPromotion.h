#pragma once
// The cross-promotion service until one is installed: it never shows an ad.
#include "framework/CrossPromo/ICrossPromotion.h"

namespace fw {

class NoCrossPromotion : public ICrossPromotion {
public:
    bool ShowFullscreen(engine::Transform*) override { return false; }
    void UpdateAgeGroup(AgeGroup) override {}
};

} // namespace fw
