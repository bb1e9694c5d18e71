/*
 * Stores each request together with its callback instead of showing anything, so the test chooses
 * when and how the user answers. Press and AnswerPicker act on the newest entry and use up its
 * callback; the entry itself stays for inspection.
 */
#pragma once
// Dialogs for tests: records dialogs, toasts and pickers; the test answers them with Press /
// AnswerPicker (or scripts `autoPress` to answer dialogs at once).
#include "engine/platform/IDialogs.h"

#include <utility>

namespace engine::platform {

class FakeDialogs : public IDialogs {
public:
    struct Dialog {
        std::string title, message;
        std::vector<std::string> buttons;
        std::function<void(int)> answer;
    };
    struct Toast {
        std::string text;
        ToastLength length;
    };
    struct Picker {
        // True when PickDate made the entry, false for PickTime.
        bool date;
        DateTime initial;
        std::function<void(std::optional<DateTime>)> answer;
    };
    std::vector<Dialog> dialogs;
    std::vector<Toast> toasts;
    std::vector<Picker> pickers;
    std::optional<int> autoPress;

    void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                    std::function<void(int)> answer) override {
        dialogs.push_back({title, message, buttons, std::move(answer)});
        // The dialog is stored first because Press looks for it at the end of the list. Pickers
        // ignore `autoPress`.
        if (autoPress) Press(*autoPress);
    }
    void ShowToast(const std::string& text, ToastLength length) override { toasts.push_back({text, length}); }
    void PickDate(DateTime initial, std::function<void(std::optional<DateTime>)> answer) override {
        pickers.push_back({true, initial, std::move(answer)});
    }
    void PickTime(DateTime initial, std::function<void(std::optional<DateTime>)> answer) override {
        pickers.push_back({false, initial, std::move(answer)});
    }

    // Presses a button of the last dialog (once).
    void Press(int button) {
        if (dialogs.empty() || !dialogs.back().answer) return;
        // Taken out before the call: the callback may open another dialog, which can move the
        // vector's elements, and a repeated Press finds nothing to answer. The button index is
        // passed on unchecked.
        auto answer = std::exchange(dialogs.back().answer, nullptr);
        answer(button);
    }
    void AnswerPicker(std::optional<DateTime> value) {
        if (pickers.empty() || !pickers.back().answer) return;
        auto answer = std::exchange(pickers.back().answer, nullptr);
        answer(value);
    }
};

} // namespace engine::platform
