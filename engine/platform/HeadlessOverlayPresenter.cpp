/*
 * Answers overlay panels without drawing them: the ad runs through the service delay, the other
 * questions post their answer to the main-thread queue instead of calling it inside the method.
 */
#include "engine/platform/HeadlessOverlayPresenter.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <algorithm>

namespace engine::platform {

HeadlessOverlayPresenter::HeadlessOverlayPresenter(ServiceDelay delay) : delay_(std::move(delay)) {
    // An empty delay is replaced here, so ShowRewardedAd can call delay_ without checking it.
    if (!delay_) delay_ = LoopTimeDelay();
}

void HeadlessOverlayPresenter::ShowRewardedAd(const AdOverlay& ad, std::function<void()> rewarded,
                                              std::function<void()> closed) {
    Log::Info("Ad panel: " + ad.adUnitId + " (headless, closes after its countdown)");
    delay_(ad.countdownSeconds, [rewarded = std::move(rewarded), closed = std::move(closed)] {
        // The reward comes first: the interface promises `closed` after `rewarded` when both
        // happen.
        if (rewarded) rewarded();
        if (closed) closed();
    });
}

void HeadlessOverlayPresenter::AskPurchase(const PurchaseOverlay& purchase, std::function<void(bool)> answer) {
    Log::Info("Purchase panel: " + purchase.productId + (buyAnswer ? " -> Buy" : " -> Cancel"));
    // Copies buyAnswer now, so changing it later does not alter a question already asked.
    MainThreadQueue::Post([answer = std::move(answer), buy = buyAnswer] {
        if (answer) answer(buy);
    });
}

void HeadlessOverlayPresenter::ShowDialog(const DialogOverlay& dialog, std::function<void(int)> answer) {
    // The cast comes before the subtraction, so no buttons gives -1, raised to 0, and clamp keeps
    // a valid range. With three buttons `last` is 2, and a dialogButton of 5 presses 2.
    int last = std::max(0, static_cast<int>(dialog.buttons.size()) - 1);
    int button = std::clamp(dialogButton, 0, last);
    Log::Info("Dialog: " + dialog.title + " / " + dialog.message);
    MainThreadQueue::Post([answer = std::move(answer), button] {
        if (answer) answer(button);
    });
}

void HeadlessOverlayPresenter::ShowToast(const std::string& text, double) { Log::Info("Toast: " + text); }

void HeadlessOverlayPresenter::ShowPicker(PickerKind, DateTime initial,
                                          std::function<void(std::optional<DateTime>)> answer) {
    MainThreadQueue::Post([answer = std::move(answer), initial] {
        if (answer) answer(initial);
    });
}

void HeadlessOverlayPresenter::ShowConsentForm(bool, std::function<void(bool)> answer) {
    MainThreadQueue::Post([answer = std::move(answer), consent = consentAnswer] {
        if (answer) answer(consent);
    });
}

} // namespace engine::platform
