/*
 * Forwards both calls to the CrossPromoManager instance, looked up anew on each call; without one,
 * ShowFullscreen returns false and an age group is dropped, not kept for later.
 */
#include "framework/CrossPromo/CrossPromoService.h"

#include "framework/CrossPromo/CrossPromoManager.h"

namespace fw {

bool CrossPromoService::ShowFullscreen(engine::Transform* parent) {
    auto* manager = CrossPromoManager::Instance();
    return manager && manager->ShowFullscreen(parent);
}

void CrossPromoService::UpdateAgeGroup(AgeGroup group) {
    if (auto* manager = CrossPromoManager::Instance())
        manager->UpdateAgeGroup(group == AgeGroup::Kid ? CrossPromoManager::AgeGroup::Kid
                                                       : CrossPromoManager::AgeGroup::Adult);
}

} // namespace fw
