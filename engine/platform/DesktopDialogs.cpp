/*
 * Adapts dialog, toast and picker requests to the overlay presenter, which draws them and receives
 * the answer callback directly. Nothing is remembered between calls, so this class takes no part
 * once a request has been handed over.
 */
#include "engine/platform/DesktopDialogs.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine::platform {

void DesktopDialogs::ShowDialog(const std::string& title, const std::string& message,
                                const std::vector<std::string>& buttons, std::function<void(int)> answer) {
    // The request is copied so the button list can be corrected without touching the caller's:
    // five buttons become the first three, none becomes "OK".
    DialogOverlay dialog{title, message, buttons};
    if (dialog.buttons.empty()) {
        Log::Warning("Dialog without buttons: adding \"OK\"");
        dialog.buttons.push_back("OK");
    } else if (dialog.buttons.size() > 3) {
        Log::Warning("Dialog with more than three buttons: keeping the first three");
        dialog.buttons.resize(3);
    }
    Platform::overlays()->ShowDialog(dialog, std::move(answer));
}

void DesktopDialogs::ShowToast(const std::string& text, ToastLength length) {
    // Long gives 3.5 seconds, any other length 2.0.
    Platform::overlays()->ShowToast(text, length == ToastLength::Long ? kLongToastSeconds : kShortToastSeconds);
}

void DesktopDialogs::PickDate(DateTime initial, std::function<void(std::optional<DateTime>)> answer) {
    Platform::overlays()->ShowPicker(PickerKind::Date, initial, std::move(answer));
}

void DesktopDialogs::PickTime(DateTime initial, std::function<void(std::optional<DateTime>)> answer) {
    Platform::overlays()->ShowPicker(PickerKind::Time, initial, std::move(answer));
}

} // namespace engine::platform
