#pragma once
// An alert that shows a text and an icon and either closes by itself (telling its caller) or
// shows its button only after a delay. The delays stop with the popup's object.
#include "engine/core/Routine.h"

#include "framework/PopupManager/AlertPopup.h"
#include "framework/PopupManager/NotificationData.h"

namespace engine {
class Image;
}

namespace fw {

class NotificationPopup : public AlertPopup {
public:
    engine::Handle<engine::Image> iconRenderer;
    std::weak_ptr<IPopupHandler> callerCommand;

    void Configure(const NotificationData& data);

private:
    engine::Routine ShowAcceptAfter(float seconds);
    engine::Routine FinishAfter(float seconds);
};

} // namespace fw
