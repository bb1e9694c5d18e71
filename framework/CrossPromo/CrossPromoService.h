#pragma once
// The start-up's and the age gate's way to the cross-promotion manager, when there is one.
#include "framework/CrossPromo/ICrossPromotion.h"

namespace fw {

class CrossPromoService : public ICrossPromotion {
public:
    bool ShowFullscreen(engine::Transform* parent) override;
    void UpdateAgeGroup(AgeGroup group) override;
};

} // namespace fw
