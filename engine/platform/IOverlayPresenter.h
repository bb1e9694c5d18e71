#pragma once
// Draws the desktop stand-ins of the phone's system screens (the ad panel, the Buy/Cancel
// panel, native dialogs, toasts, pickers, the consent form) and reports the player's answer.
// The window layer installs one drawn with the interface toolkit; headless runs use
// HeadlessOverlayPresenter, which answers by itself. Called and answering on the main thread.
#include "engine/core/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

struct AdOverlay {
    std::string adUnitId;
    std::string placement;
    double countdownSeconds = 5.0;
};

struct PurchaseOverlay {
    std::string productId;
    std::string title;
    std::string priceText;
};

struct DialogOverlay {
    std::string title;
    std::string message;
    std::vector<std::string> buttons; // one to three
};

enum class PickerKind { Date, Time };

class IOverlayPresenter {
public:
    virtual ~IOverlayPresenter() = default;
    // A full-screen panel with a countdown and a close button. `rewarded` runs when the countdown
    // has run out (at most once); `closed` runs once when the panel goes away, after `rewarded`
    // when both happen.
    virtual void ShowRewardedAd(const AdOverlay& ad, std::function<void()> rewarded, std::function<void()> closed) = 0;
    // Buy or Cancel: `answer(true)` for Buy.
    virtual void AskPurchase(const PurchaseOverlay& purchase, std::function<void(bool buy)> answer) = 0;
    // `answer` gets the index of the button pressed.
    virtual void ShowDialog(const DialogOverlay& dialog, std::function<void(int button)> answer) = 0;
    virtual void ShowToast(const std::string& text, double seconds) = 0;
    // nullopt when the player dismissed the picker.
    virtual void ShowPicker(PickerKind kind, DateTime initial, std::function<void(std::optional<DateTime>)> answer) = 0;
    // The consent form; `answer(true)` when the player consented.
    virtual void ShowConsentForm(bool privacyOptions, std::function<void(bool consented)> answer) = 0;
};

} // namespace engine::platform
