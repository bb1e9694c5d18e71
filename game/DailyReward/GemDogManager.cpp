/*
 * Polls the trusted clock from the fixed step and compares it with a stored trigger date. When the
 * date has passed, the stored data moves on first, then the window's sales are reset and redrawn,
 * and the countdown label is refreshed on every check. The badge follows a stored flag, which this
 * code sets to 1 and the fixed step reads back.
 */
#include "game/DailyReward/GemDogManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextLabel.h"

#include "game/DailyReward/GemDogUI.h"
#include "game/Text/LanguageWizard.h"
#include "game/Time/DateEvents.h"
#include "game/UI/Localization/UpdateText.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::PlayerPrefs;

engine::ProcessResetRegistration reset{"GemDogManager", [] { GemDogManager::instance = nullptr; }};

constexpr int kRussian = 4;

engine::DateTime Now() { return engine::platform::Platform::trustedClock()->Now(); }

} // namespace

void GemDogManager::Awake() {
    // The first live component keeps the role; a later one leaves it alone.
    if (!instance) instance = this;
}

void GemDogManager::OnDestroy() {
    // A duplicate being destroyed must not clear the handle of the one in charge.
    if (instance.Get() == this) instance = nullptr;
}

engine::DateTime GemDogManager::TriggerTime() { return DateEvents::GetDate(spawnDateKey); }
void GemDogManager::SetTriggerTime(engine::DateTime when) { DateEvents::UpdateDatePair(spawnDateKey, when); }
bool GemDogManager::CanTrigger() { return TriggerTime() < Now(); }
int GemDogManager::GemDogCount() { return PlayerPrefs::GetInt(countKey); }
bool GemDogManager::CanSpawn() const { return PlayerPrefs::HasKey(spawnKey); }
void GemDogManager::SetCanSpawn(bool) { PlayerPrefs::SetInt(spawnKey, 1); }
bool GemDogManager::CanNotify() { return PlayerPrefs::HasKey(notifiedKey); }

std::string GemDogManager::TimeLeft() {
    const engine::TimeSpan span = TriggerTime() - Now();
    // Whole hours of the span, so a reward more than a day away does not read as a few hours.
    const auto totalMinutes = std::max<long long>(0, static_cast<long long>(std::floor(span.TotalMinutes())));
    const long long hours = totalMinutes / 60;
    const long long minutes = totalMinutes % 60;
    const char* h = LanguageWizard::GetCurrentLanguageID() == kRussian ? "c" : "h";
    return std::to_string(hours) + h + std::to_string(minutes) + "m";
}

void GemDogManager::FixedUpdate() {
    if (engine::Time::time() > LastCheck) {
        // Counted from the current time, not the planned one, so a long stall leads to one check
        // and not a burst of them.
        LastCheck = engine::Time::time() + checkEvery;
        CheckGemDogTimes();
    }
    if (auto* badge = dailyNotification.Get()) {
        // Values other than 0 and 1 leave the badge as it is, and the activeSelf tests avoid
        // switching it when it is already right.
        const int notified = notified_();
        if (notified == 1 && !badge->activeSelf())
            badge->SetActive(true);
        else if (notified == 0 && badge->activeSelf())
            badge->SetActive(false);
    }
}

void GemDogManager::CheckGemDogTimes() {
    if (CanTrigger()) {
        // This moves the date into the future, so CanTrigger turns false and the same date cannot
        // fire again at the next check.
        SetGemDogFutureData();
        if (auto* ui = gemdogUI.Get()) {
            ui->ResetSales();
            ui->DrawStore();
        }
    }
    DrawGemDogTimer();
}

void GemDogManager::SetGemDogFutureData() {
    PlayerPrefs::SetInt(countKey, GemDogCount() + 1);
    PlayerPrefs::SetInt(notifiedKey, 1);
    // Date() drops the time of day before the hours are added, so a trigger at 23:50 on a Monday
    // gives Tuesday 10:00, just over ten hours later. However many days have passed, the count
    // above rises by one.
    SetTriggerTime(Now().AddDays(1).Date().AddHours(rewardHour));
}

void GemDogManager::DrawGemDogTimer() {
    auto* label = TimeLeftLabel.Get();
    if (!label) return;
    // Switched on all the way up (the window's own switching on may not have reached it yet).
    for (const engine::Transform* t = label->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return;
    UpdateText(*label, LanguageWizard::GetGameText(Game::rowIds::UI_DailyReward_Time) + " " + TimeLeft(), 0);
}

void GemDogManager::CheatDailyReward() {
    // One second back, because CanTrigger needs a date strictly earlier than now.
    SetTriggerTime(Now().AddSeconds(-1));
    CheckGemDogTimes();
}

} // namespace game
