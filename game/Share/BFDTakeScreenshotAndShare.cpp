/*
 * Captures a popup without its controls and shares the result. Prepare swaps the controls for the
 * logo, the screen taker reports to OnCaptured, and Restore puts the controls back one frame later
 * before it shares. Both capture methods follow this path and differ only in the area they take.
 */
#include "game/Share/BFDTakeScreenshotAndShare.h"

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/Share/ScreenTaker.h"
#include "game/Share/SocialShareState.h"
#include "game/Text/LanguageWizard.h"

namespace game {
namespace {
// Sets visibility and input together, since an invisible group could otherwise still react.
void SetGroups(const std::vector<engine::Handle<engine::CanvasGroup>>& groups, bool on) {
    for (const auto& g : groups) {
        if (!g) continue;
        g->alpha = on ? 1.f : 0.f;
        g->interactable = on;
    }
}
void SetAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool on) {
    for (const auto& go : objects) {
        if (go) go->SetActive(on);
    }
}
} // namespace

// Restore undoes these lists with the opposite values, so a change to one must be mirrored in the
// other. The logo is the exception: OnCaptured hides it.
void BFDTakeScreenshotAndShare::Prepare() {
    SetAll(goToHide, false);
    SetAll(goToShow, true);
    SetGroups(canvasToHide, false);
    if (logo) logo->SetActive(true);
}

void BFDTakeScreenshotAndShare::TakeRectScreenshot() {
    Prepare();
    ScreenTaker* taker = ScreenTaker::instance.Get();
    if (!taker) return;
    // The handle lets the callback detect that the popup was destroyed before the capture
    // finished.
    engine::Handle<BFDTakeScreenshotAndShare> self(this);
    taker->CaptureRect(
        screeenShotArea.Get(),
        [self](std::optional<engine::PixelBuffer> p) {
            if (self) self->OnCaptured(std::move(p));
        },
        TextureFormat::RGB24);
}

void BFDTakeScreenshotAndShare::TakeScreenshot() {
    Prepare();
    ScreenTaker* taker = ScreenTaker::instance.Get();
    if (!taker) return;
    engine::Handle<BFDTakeScreenshotAndShare> self(this);
    taker->CaptureScreen(
        [self](std::optional<engine::PixelBuffer> p) {
            if (self) self->OnCaptured(std::move(p));
        },
        TextureFormat::RGB24);
}

void BFDTakeScreenshotAndShare::OnCaptured(std::optional<engine::PixelBuffer> picture) {
    if (logo) logo->SetActive(false);
    StartCoroutine(Restore(std::move(picture)));
}

engine::Routine BFDTakeScreenshotAndShare::Restore(std::optional<engine::PixelBuffer> picture) {
    co_await engine::NextFrame();
    // The controls return before the picture is tested, so a failed capture still leaves the popup
    // usable.
    SetAll(goToHide, true);
    SetAll(goToShow, false);
    SetGroups(canvasToHide, true);
    coinReward = shareReward;
    // Drawn anew for each capture; the index 0 to 4 covers the five messages.
    toShare = LanguageWizard::GetGameText(shareMessage[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
    if (!picture) co_return;
    engine::Handle<BFDTakeScreenshotAndShare> self(this);
    SocialShareState::ShareMedia(toShare, std::move(picture), toDisableAtEnd.Get(), [self] {
        if (self) self->GiveReward();
    });
}

void BFDTakeScreenshotAndShare::GiveReward() { Inventory::AddCoins(coinReward); }

// With coinReward at 50 this adds 45 coins.
void BFDTakeScreenshotAndShare::TriggerCoinsToGemsReward() { Inventory::AddCoins(coinReward - 5); }

void BFDTakeScreenshotAndShare::AddSingleCoin() {
    Inventory::AddCoins(1);
    // The coin is already added here, so an empty clip list only means silence.
    if (allCoins.empty()) return;
    if (auto* audio = AudioManager::instance.Get())
        audio->PlaySound(
            allCoins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allCoins.size())))]);
}

} // namespace game
