#pragma once
// What a notification popup shows and how it ends.
#include "framework/PopupManager/IPopupHandler.h"
#include "framework/PopupManager/StoryAlertOpenMode.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace fw {

struct NotificationData {
    std::string localizedText;
    std::shared_ptr<engine::Sprite> icon;
    float waitTime = 0.f;
    std::weak_ptr<IPopupHandler> command;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

} // namespace fw
