#pragma once
// The overlay presenter of the window: the desktop stand-ins of the phone's system screens drawn
// with the interface toolkit on a top canvas that survives scene loads. Panels count in real
// time, because an ad pauses the game (time scale 0) while it shows.
#include "engine/platform/IOverlayPresenter.h"

namespace engine::platform {

class UiOverlayPresenter : public IOverlayPresenter {
public:
    void ShowRewardedAd(const AdOverlay& ad, std::function<void()> rewarded, std::function<void()> closed) override;
    void AskPurchase(const PurchaseOverlay& purchase, std::function<void(bool buy)> answer) override;
    void ShowDialog(const DialogOverlay& dialog, std::function<void(int button)> answer) override;
    void ShowToast(const std::string& text, double seconds) override;
    void ShowPicker(PickerKind kind, DateTime initial, std::function<void(std::optional<DateTime>)> answer) override;
    void ShowConsentForm(bool privacyOptions, std::function<void(bool consented)> answer) override;
};

} // namespace engine::platform
