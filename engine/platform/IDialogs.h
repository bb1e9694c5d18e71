#pragma once
// Native dialogs (title, message, one to three buttons), toasts and the date and time pickers.
// Main thread only; answers arrive on the main thread.
#include "engine/core/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

enum class ToastLength { Short, Long };

class IDialogs {
public:
    virtual ~IDialogs() = default;
    // `answer` gets the index of the button pressed (0 for the first).
    virtual void ShowDialog(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons, std::function<void(int button)> answer) = 0;
    virtual void ShowToast(const std::string& text, ToastLength length) = 0;
    // nullopt when dismissed.
    virtual void PickDate(DateTime initial, std::function<void(std::optional<DateTime>)> answer) = 0;
    virtual void PickTime(DateTime initial, std::function<void(std::optional<DateTime>)> answer) = 0;
};

} // namespace engine::platform
