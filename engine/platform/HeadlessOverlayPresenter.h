#pragma once
// The overlay presenter of a run without a window: nothing is drawn, every panel answers by
// itself. The ad rewards after its countdown (waited through the service delay); the purchase
// panel answers `buyAnswer`; a dialog presses `dialogButton` (clamped to the buttons there are);
// pickers keep their initial value; the consent form answers `consentAnswer`.
#include "engine/platform/IOverlayPresenter.h"
#include "engine/platform/ServiceDelay.h"

namespace engine::platform {

class HeadlessOverlayPresenter : public IOverlayPresenter {
public:
    explicit HeadlessOverlayPresenter(ServiceDelay delay = LoopTimeDelay());

    bool buyAnswer = true;
    int dialogButton = 0;
    bool consentAnswer = true;

    void ShowRewardedAd(const AdOverlay& ad, std::function<void()> rewarded, std::function<void()> closed) override;
    void AskPurchase(const PurchaseOverlay& purchase, std::function<void(bool buy)> answer) override;
    void ShowDialog(const DialogOverlay& dialog, std::function<void(int button)> answer) override;
    void ShowToast(const std::string& text, double seconds) override;
    void ShowPicker(PickerKind kind, DateTime initial, std::function<void(std::optional<DateTime>)> answer) override;
    void ShowConsentForm(bool privacyOptions, std::function<void(bool consented)> answer) override;

private:
    ServiceDelay delay_;
};

} // namespace engine::platform
