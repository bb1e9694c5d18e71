#pragma once
// Reminds the player of the pet while the app is in the background: on pause it schedules a
// reminder when a need has run out, an attention call an hour later and four come-back calls
// over the week; on return it cancels them all.
#include "engine/core/DateTime.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Text/Game.h"

#include <array>
#include <string>

namespace game {

class NotificationController : public engine::MonoBehaviour {
public:
    // Set when the component starts.
    static inline engine::Handle<NotificationController> intance;
    // Notifications sent since the last cancel; names the channel of the next one.
    static inline int OTHER = 0;

    static inline const std::string lockKey = "NOTIFLOCK";
    static inline const std::string title = "Mirelot!";
    static inline const std::string smallIcon = "notifications_box";
    static inline const std::string channelPrefix = "OTHER_";
    static constexpr int channelCount = 10;
    // Ids from -2 skip the check against a fire time already past.
    static constexpr int anyTimeId = -2;

    const std::array<int, 4> hoursToAskForComeback{23, 48, 120, 168};
    const Game::rowIds forgotID = Game::rowIds::Notification_Forgot;
    const std::array<Game::rowIds, 5> attentionID{
        Game::rowIds::Notification_Attention_0, Game::rowIds::Notification_Attention_1,
        Game::rowIds::Notification_Attention_2, Game::rowIds::Notification_Attention_3,
        Game::rowIds::Notification_Attention_4};
    const std::array<Game::rowIds, 5> comebackID{
        Game::rowIds::Notification_Comeback_0, Game::rowIds::Notification_Comeback_1,
        Game::rowIds::Notification_Comeback_2, Game::rowIds::Notification_Comeback_3,
        Game::rowIds::Notification_Comeback_4};

    // Asks the player for permission on the registered component; nothing without one.
    static void RegisterNotifications();
    static void CancelNotifications();
    static void CreateNotification(engine::DateTime returnTime, const std::string& message, int notificationID);

    // Schedules the background set, after the first tutorial only.
    void ScheduleNotifications();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    engine::Routine RequestPermission();
};

} // namespace game
