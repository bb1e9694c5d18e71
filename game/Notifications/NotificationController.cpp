/*
 * Schedules local notifications when the app is paused and cancels them when it resumes. Start
 * runs a coroutine that registers the component, asks for permission if the first tutorial is done
 * and creates the channels. On pause, ScheduleNotifications picks texts and fire times and passes
 * them to CreateNotification, which drops or schedules each one. The static counter OTHER gives
 * each notification its channel number and returns to zero on cancel.
 */
#include "game/Notifications/NotificationController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/platform/INotifications.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Needs/CleanTimer.h"
#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Needs/NeedCurve.h"
#include "game/Text/LanguageWizard.h"
#include "game/Time/DateEvents.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
engine::ProcessResetRegistration reset{"NotificationController", [] {
                                           NotificationController::intance = nullptr;
                                           NotificationController::OTHER = 0;
                                       }};

// The text of a row in the current language.
std::string RowText(Game::rowIds id) { return LanguageWizard::GetGameText(id); }

// The need's seconds left on the trusted clock, counting whole seconds elapsed.
long long SecondsLeft(const std::string& timerName) {
    const engine::DateTime now = engine::platform::Platform::trustedClock()->Now();
    const double elapsed = (now - DateEvents::GetDate(timerName)).TotalSeconds();
    // Flooring ignores a partial second: 0.9 s elapsed still counts as 0. Zero or less means the
    // need has run out.
    return NeedCurve::totalTimeWithCooldown - static_cast<long long>(std::floor(elapsed));
}

// Picks one row at random; the index stays inside the array because the integer Range excludes its
// upper bound.
template <std::size_t N>
Game::rowIds AnyOf(const std::array<Game::rowIds, N>& rows) {
    return rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}
} // namespace

void NotificationController::Start() { StartCoroutine(StartSequence()); }

void NotificationController::OnDestroy() {
    // A later instance may have taken the handle over, so only the registered one clears it.
    if (intance == this) intance = nullptr;
}

engine::Routine NotificationController::StartSequence() {
    // Must come before RegisterNotifications, which starts the request on whatever intance holds.
    intance = this;
    const bool asking = TutorialManager::IsFirstTutorialDone();
    if (asking) RegisterNotifications();
    co_await engine::NextFrame();
    if (asking) co_await engine::NextFrame();
    auto service = engine::platform::Platform::notifications();
    for (int i = 0; i < channelCount; ++i) {
        const std::string id = channelPrefix + std::to_string(i);
        service->RegisterChannel({id, id, "Other notifications", 3});
    }
}

void NotificationController::RegisterNotifications() {
    if (auto* c = intance.Get()) c->StartCoroutine(c->RequestPermission());
}

engine::Routine NotificationController::RequestPermission() {
    co_await engine::WaitForSeconds(2.f);
    auto request = engine::platform::Platform::notifications()->RequestPermission();
    while (request && request->status == engine::platform::PermissionStatus::Pending) co_await engine::NextFrame();
    if (!request) co_return;
    if (request->status == engine::platform::PermissionStatus::Allowed)
        engine::Log::Info("Permission granted");
    else if (request->status == engine::platform::PermissionStatus::Denied)
        engine::Log::Info("Permission denied");
}

void NotificationController::OnApplicationPause(bool paused) {
    if (paused)
        ScheduleNotifications();
    else
        CancelNotifications();
}

void NotificationController::CancelNotifications() {
    if (auto notifications = engine::platform::Platform::notifications()) notifications->CancelAll();
    engine::Log::Info("Cancel Notifications");
    OTHER = 0;
}

void NotificationController::ScheduleNotifications() {
    if (!TutorialManager::IsFirstTutorialDone()) return;
    // The smallest remainder belongs to the most neglected need, so one exhausted need is enough
    // for the reminder.
    const long long left = std::min({SecondsLeft(LoveTimer::timerString), SecondsLeft(HungerTimer::timerString),
                                     SecondsLeft(CleanTimer::timerString)});
    // Need timers run on the trusted clock, but fire times use the device clock, which
    // CreateNotification also compares against.
    const engine::DateTime now = engine::platform::Platform::deviceClock()->Now();
    if (left <= 0) CreateNotification(now.AddSeconds(300), RowText(forgotID), 1);
    CreateNotification(now.AddHours(1), RowText(AnyOf(attentionID)), 2);
    // Come-back calls fall 23, 48, 120 and 168 hours after the pause; their texts are drawn
    // separately, so two may match.
    for (int k = 0; k < 4; ++k) {
        CreateNotification(now.AddHours(hoursToAskForComeback[static_cast<std::size_t>(k)]), RowText(AnyOf(comebackID)),
                           6 + k);
    }
}

void NotificationController::CreateNotification(engine::DateTime returnTime, const std::string& message,
                                                int notificationID) {
    // A stored value of 1 under lockKey silences every notification; a missing key or another
    // value lets them through.
    if (engine::PlayerPrefs::HasKey(lockKey) && engine::PlayerPrefs::GetInt(lockKey, 0) == 1) return;
    if (notificationID != anyTimeId && engine::platform::Platform::deviceClock()->Now() > returnTime) return;
    engine::platform::LocalNotification n;
    n.title = title;
    n.text = message;
    n.smallIcon = smallIcon;
    n.color = engine::Color::white();
    n.fireTime = returnTime;
    // A pause that starts from zero uses at most six channels, OTHER_0 to OTHER_5, within the ten
    // registered.
    n.channelId = channelPrefix + std::to_string(OTHER);
    ++OTHER;
    engine::platform::Platform::notifications()->Schedule(n);
}

} // namespace game
