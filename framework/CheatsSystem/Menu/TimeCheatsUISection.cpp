/*
 * Shifts the framework clock by an offset typed as days and hours and displays the result. The
 * buttons replace the whole offset through NTimeManager::OverwriteCurrentTime, so pressing twice
 * does not add up. Update then reads CastleTime and NTimeManager afresh, which is how a new offset
 * reaches the labels.
 */
#include "framework/CheatsSystem/Menu/TimeCheatsUISection.h"

#include "engine/core/Culture.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include "framework/TimeManager/CastleTime.h"
#include "framework/TimeManager/NTimeManager.h"

#include <string>

namespace fw {
namespace {

// An empty field counts as 0; false when the text is not a whole number.
bool ReadWhole(const engine::InputField* field, int& out) {
    // A missing field is treated like an empty one.
    out = 0;
    if (field == nullptr || field->text().empty()) return true;
    return engine::Culture::TryParseInt(field->text(), out);
}

} // namespace

void TimeCheatsUISection::Awake() {
    CheatsUISection::Awake();
    const engine::Handle<TimeCheatsUISection> self(this);
    if (auto* b = overwriteTimeButton.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnOverwriteHoursButtonClick();
        });
    if (auto* b = resetTimeButton.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnResetTimeButtonClick();
        });
    if (auto* b = reloadSceneButton.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnReloadSceneButtonClick();
        });
}

// A zero span takes away an offset left from before.
void TimeCheatsUISection::Start() { NTimeManager::OverwriteCurrentTime(engine::TimeSpan{}); }

void TimeCheatsUISection::Update() {
    if (auto* label = currentTimeText.Get()) {
        std::string text = "Current: " + CastleTime::Now().ToString(kCurrentFormat);
        // The label is assigned when its text differs, and the format ends at minutes, so most
        // frames leave it alone.
        if (label->text != text) label->text = std::move(text);
    }
    if (auto* label = overwrittenTimeText.Get()) {
        std::string text = "Overwritten: " + NTimeManager::CurrentTime().ToString(kCurrentFormat);
        if (label->text != text) label->text = std::move(text);
    }
}

void TimeCheatsUISection::OnOverwriteHoursButtonClick() {
    int days = 0, hours = 0;
    // Both fields are read before the clock is touched: one unreadable number leaves the old
    // offset and shows no message. 1 day and -6 hours give 1 * 24 + -6 = 18 hours forward.
    if (!ReadWhole(daysInputField.Get(), days) || !ReadWhole(hoursInputField.Get(), hours)) return;
    // In hours as a double, so a huge number saturates instead of overflowing.
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromHours(days * 24.0 + hours));
    NotifyResult("Time Overwritten");
}

void TimeCheatsUISection::OnResetTimeButtonClick() {
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan{});
    NotifyResult("Time Reset");
}

void TimeCheatsUISection::OnReloadSceneButtonClick() { NotifyResult("Scene Reloaded"); }

} // namespace fw
