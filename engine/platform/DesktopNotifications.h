#pragma once
// Local notifications on a desktop: nothing pops up; each one is kept in a list and written to
// the log file "notifications.log" of the data folder, so a tester can see what would have
// fired. The permission request is answered `permissionAnswer` a moment later.
#include "engine/platform/INotifications.h"
#include "engine/platform/ServiceDelay.h"

#include <filesystem>

namespace engine::platform {

class DesktopNotifications : public INotifications {
public:
    static constexpr const char* kLogFileName = "notifications.log";
    // `logFile` empty: the file in Application::persistentDataPath(), found on first write.
    explicit DesktopNotifications(std::filesystem::path logFile = {}, ServiceDelay delay = LoopTimeDelay());

    bool permissionAnswer = true;

    void RegisterChannel(const NotificationChannel& channel) override;
    std::shared_ptr<NotificationPermissionRequest> RequestPermission() override;
    int Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    std::vector<LocalNotification> scheduled() override { return scheduled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

private:
    void Append(const std::string& line);

    std::filesystem::path logFile_;
    ServiceDelay delay_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    int nextId_ = 1;
};

} // namespace engine::platform
