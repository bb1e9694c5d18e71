#pragma once
// Notifications for tests: records channels, requests, schedules and cancels; the permission
// request stays Pending until the test answers it.
#include "engine/platform/INotifications.h"

namespace engine::platform {

class FakeNotifications : public INotifications {
public:
    std::vector<NotificationChannel> channels;
    std::vector<std::shared_ptr<NotificationPermissionRequest>> permissionRequests;
    std::vector<LocalNotification> pending;
    int cancelAllCount = 0;

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    std::shared_ptr<NotificationPermissionRequest> RequestPermission() override {
        permissionRequests.push_back(std::make_shared<NotificationPermissionRequest>());
        return permissionRequests.back();
    }
    int Schedule(const LocalNotification& notification) override {
        pending.push_back(notification);
        return static_cast<int>(pending.size());
    }
    void CancelAll() override {
        pending.clear();
        ++cancelAllCount;
    }
    std::vector<LocalNotification> scheduled() override { return pending; }

    // Answers every request still pending.
    void AnswerPermission(bool allowed) {
        for (auto& r : permissionRequests)
            if (r->status == PermissionStatus::Pending)
                r->status = allowed ? PermissionStatus::Allowed : PermissionStatus::Denied;
    }
};

} // namespace engine::platform
