/*
 * Shows the framework clock and lets testers shift it through NTimeManager::overwrittenTime, which
 * is static and so shared by all instances. FixedUpdate rewrites both labels, so a new offset
 * appears at its next run.
 */
#include "framework/DebugTools/TimeDebug.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

#include "framework/TimeManager/NTimeManager.h"

namespace fw {

std::string TimeDebug::Format(engine::DateTime now, engine::TimeSpan offset) {
    return now.ToString("yyyy/MM/dd HH:mm:ss") + " (" + (offset.Hours() > 0 ? "+" : "") + offset.ToString() + ")";
}

void TimeDebug::OverwriteHours() {
    if (!OverwritenHours) return;
    const std::string text = OverwritenHours->text();
    engine::Log::Info("OverwriteHours " + text);
    int hours = 0;
    // Text that is no integer keeps the earlier offset. A valid number replaces it and does not
    // add up: 3, then 5, gives 5 hours.
    if (!engine::Culture::TryParseInt(text, hours)) return;
    engine::Log::Info("OverwriteHours " + std::to_string(hours));
    NTimeManager::overwrittenTime = engine::TimeSpan::FromHours(hours);
}

void TimeDebug::ShowTimer(bool show) {
    if (DateTimeUI) DateTimeUI->gameObject()->SetActive(show);
}

void TimeDebug::OnEnable() {
    if (!checkTimer) return;
    checkTimer->SetIsOnWithoutNotify(DateTimeUI && DateTimeUI->gameObject()->activeSelf());
    // OnEnable runs again at each re-enabling; the flag keeps the listener from being added twice.
    if (listening_) return;
    listening_ = true;
    engine::Handle<TimeDebug> self(this);
    checkTimer->onValueChanged.AddListener([self](bool on) {
        if (self) self->ShowTimer(on);
    });
}

void TimeDebug::FixedUpdate() {
    const std::string text = Format(NTimeManager::CurrentTime(), NTimeManager::overwrittenTime);
    if (DateTimeUI) DateTimeUI->text = text;
    if (DateTime) DateTime->SetText(text);
}

} // namespace fw
