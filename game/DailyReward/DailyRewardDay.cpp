/*
 * Recolours a day marker with the first colour of the chosen list, leaving it alone when that list
 * is empty, and replaces its picture.
 */
#include "game/DailyReward/DailyRewardDay.h"

#include "engine/ui/Image.h"

namespace game {

void DailyRewardDay::SetUsed(bool value, std::shared_ptr<engine::Sprite> sprite) {
    const auto& colours = value ? greenColors : purpleColors;
    if (auto* back = backTop.Get(); back && !colours.empty()) back->color = colours.front();
    if (auto* main = mainSprite.Get()) main->sprite = std::move(sprite);
}

} // namespace game
