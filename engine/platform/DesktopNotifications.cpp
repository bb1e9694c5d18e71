/*
 * Records notifications in memory and in a text log instead of showing them. Schedule and
 * CancelAll change the list first and then append a line, so a failed write costs only the log
 * entry.
 */
#include "engine/platform/DesktopNotifications.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <fstream>

namespace engine::platform {

DesktopNotifications::DesktopNotifications(std::filesystem::path logFile, ServiceDelay delay)
    : logFile_(std::move(logFile)), delay_(delay ? std::move(delay) : LoopTimeDelay()) {}

void DesktopNotifications::Append(const std::string& line) {
    // The path is settled on the first write and kept for later ones.
    if (logFile_.empty()) logFile_ = Application::persistentDataPath() / kLogFileName;
    std::ofstream out(logFile_, std::ios::app);
    out << DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss") << ' ' << line << '\n';
    if (!out) Log::Warning("Notifications: could not write " + logFile_.string());
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_) {
        if (c.id == channel.id) {
            // A known id is overwritten in place, so channels_ holds one entry per id in order of
            // first registration.
            c = channel;
            return;
        }
    }
    channels_.push_back(channel);
}

std::shared_ptr<NotificationPermissionRequest> DesktopNotifications::RequestPermission() {
    auto request = std::make_shared<NotificationPermissionRequest>();
    // The caller gets the request before it is answered and must watch its status. The answer is
    // permissionAnswer as it stands now, not when the delay ends.
    delay_(0.1, [request, allowed = permissionAnswer] {
        request->status = allowed ? PermissionStatus::Allowed : PermissionStatus::Denied;
    });
    return request;
}

int DesktopNotifications::Schedule(const LocalNotification& n) {
    scheduled_.push_back(n);
    Append("schedule " + n.fireTime.ToString("yyyy-MM-dd HH:mm:ss") + " [" + n.channelId + "] " + n.title + ": " +
           n.text);
    // Ids run 1, 2, 3 and are not reset by CancelAll, so the next one is 4.
    return nextId_++;
}

void DesktopNotifications::CancelAll() {
    scheduled_.clear();
    Append("cancel all");
}

} // namespace engine::platform
