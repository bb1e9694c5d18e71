#pragma once
// Local notifications. This file holds the permission request the tutorial's end asks for;
// the schedule joins later.
#include "engine/scene/MonoBehaviour.h"

namespace game {

class NotificationController : public engine::MonoBehaviour {
public:
    static inline engine::Handle<NotificationController> intance;

    // Starts the permission request on the registered component; nothing without one.
    static void RegisterNotifications();

protected:
    void Awake() override { intance = this; }

private:
    engine::Routine RequestPermission();
};

} // namespace game
