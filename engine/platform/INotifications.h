#pragma once
// Local notifications: channels, the permission request, scheduling at a time, cancelling.
// Main thread only.
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; // the platform's default level
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Color color = Color::white();
    DateTime fireTime; // local device time
    std::string channelId;
};

enum class PermissionStatus { Pending, Allowed, Denied };

// Polled by the caller until it leaves Pending; the service sets it on the main thread.
struct NotificationPermissionRequest {
    PermissionStatus status = PermissionStatus::Pending;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::shared_ptr<NotificationPermissionRequest> RequestPermission() = 0;
    // Returns the notification's id.
    virtual int Schedule(const LocalNotification& notification) = 0;
    // Every scheduled and every shown notification of the app.
    virtual void CancelAll() = 0;
    virtual std::vector<LocalNotification> scheduled() = 0;
};

} // namespace engine::platform
