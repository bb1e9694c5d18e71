#pragma once
// One of the seven day markers of the daily gift's streak: green with the day's gems while to
// come, purple with a check mark once claimed.
#include "engine/core/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

class DailyRewardDay : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Image> backTop;
    engine::Handle<engine::Image> mainSprite;
    std::vector<engine::Color> greenColors;
    std::vector<engine::Color> purpleColors;

    void SetUsed(bool value, std::shared_ptr<engine::Sprite> sprite);
};

} // namespace game
