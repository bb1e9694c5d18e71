#pragma once
// Dialogs, toasts and pickers on a desktop, drawn by the overlay presenter. A dialog asked for
// with no button gets an "OK" button, and one with more than three keeps the first three, as a
// phone's dialog has one to three.
#include "engine/platform/IDialogs.h"

namespace engine::platform {

class DesktopDialogs : public IDialogs {
public:
    static constexpr double kShortToastSeconds = 2.0;
    static constexpr double kLongToastSeconds = 3.5;

    void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                    std::function<void(int button)> answer) override;
    void ShowToast(const std::string& text, ToastLength length) override;
    void PickDate(DateTime initial, std::function<void(std::optional<DateTime>)> answer) override;
    void PickTime(DateTime initial, std::function<void(std::optional<DateTime>)> answer) override;
};

} // namespace engine::platform
