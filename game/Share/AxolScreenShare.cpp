/*
 * Turns a capture request into a shared picture and, when asked, a coin reward. The text and the
 * reward flag are set before the capture and wait in members until it finishes. OnCaptured then
 * starts ShareNextFrame, which shares one frame later and pays only if the share reports success.
 * The reward flag is static, so all instances share it, and the latest request decides its value.
 */
#include "game/Share/AxolScreenShare.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "game/Currency/Inventory.h"
#include "game/Share/ScreenTaker.h"
#include "game/Share/SocialShareState.h"
#include "game/Text/LanguageWizard.h"

namespace game {
namespace {
// Statics outlive a scene, so the handle and the reward flag are put back to their starting values
// on a process reset.
engine::ProcessResetRegistration reset{"AxolScreenShare", [] {
                                           AxolScreenShare::instance = nullptr;
                                           AxolScreenShare::hasReward = false;
                                       }};
} // namespace

void AxolScreenShare::Awake() { instance = this; }

// A taker assigned to this component wins over the shared instance; the result can be null, so
// callers check it.
ScreenTaker* AxolScreenShare::Taker() {
    if (auto* own = screenTaker.Get()) return own;
    return ScreenTaker::instance.Get();
}

// The random index runs from 0 to 4, matching the five messages. An unknown kind leaves the
// previous text in place.
void AxolScreenShare::ChooseText(int kind) {
    switch (kind) {
    case 0:
        toShare = LanguageWizard::GetGameText(shareMessage[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
        break;
    case 1: toShare = LanguageWizard::GetGameText(Game::rowIds::shareTreasure_0); break;
    case 2: toShare = LanguageWizard::GetGameText(Game::rowIds::shareDecoration_0); break;
    default: break;
    }
}

void AxolScreenShare::TakeScreenshot(bool reward, int kind) {
    hasReward = reward;
    ChooseText(kind);
    ScreenTaker* taker = Taker();
    if (!taker) {
        engine::Log::Warning("Share: no screen taker in the scene");
        return;
    }
    // The capture reports through a callback, by which time this component may be gone; the handle
    // tests false then, where a raw pointer would dangle.
    engine::Handle<AxolScreenShare> self(this);
    taker->CaptureScreen(
        [self](std::optional<engine::PixelBuffer> p) {
            if (self) self->OnCaptured(std::move(p));
        },
        TextureFormat::RGB24);
}

void AxolScreenShare::TakeScreenshotRect(engine::RectTransform* area, bool reward, int kind) {
    ChooseText(kind);
    TakeScreenRect(area, reward);
}

void AxolScreenShare::TakeScreenRect(engine::RectTransform* area, bool reward) {
    hasReward = reward;
    ScreenTaker* taker = Taker();
    if (!taker) {
        engine::Log::Warning("Share: no screen taker in the scene");
        return;
    }
    engine::Handle<AxolScreenShare> self(this);
    taker->CaptureRect(
        area,
        [self](std::optional<engine::PixelBuffer> p) {
            if (self) self->OnCaptured(std::move(p));
        },
        TextureFormat::RGB24);
}

void AxolScreenShare::TakeRectScreenshot(bool) {
    for (const auto& go : goToHide) {
        if (go) go->SetActive(false);
    }
    for (const auto& go : goToShow) {
        if (go) go->SetActive(true);
    }
    // Zero alpha only makes a group invisible, so its controls are switched off separately.
    for (const auto& group : canvasToHide) {
        if (!group) continue;
        group->alpha = 0.f;
        group->interactable = false;
    }
    if (logo) logo->SetActive(true);
    ScreenTaker* taker = Taker();
    if (!taker) return;
    engine::Handle<AxolScreenShare> self(this);
    taker->CaptureRect(
        screeenShotArea.Get(),
        [self](std::optional<engine::PixelBuffer> p) {
            if (self) self->OnCaptured(std::move(p));
        },
        TextureFormat::RGB24);
}

void AxolScreenShare::OnCaptured(std::optional<engine::PixelBuffer> picture) {
    ++pending_;
    StartCoroutine(ShareNextFrame(std::move(picture)));
}

engine::Routine AxolScreenShare::ShareNextFrame(std::optional<engine::PixelBuffer> picture) {
    co_await engine::NextFrame();
    // Lowered before the picture is checked, so a failed capture also leaves the in-flight count.
    --pending_;
    coinReward = shareReward;
    if (!picture) {
        engine::Log::Warning("Share: the screen gave no picture; nothing shared");
        co_return;
    }
    // The result is needed here because the reward depends on it; no completion callback is
    // passed.
    const bool shared = SocialShareState::ShareMedia(toShare, std::move(picture), toDisableAtEnd.Get(), nullptr);
    if (shared && hasReward) GiveReward();
}

void AxolScreenShare::GiveReward() {
    engine::Log::Warning("NEED TO ANIMATE DE SPAWN PARTICLES!!!");
    Inventory::AddCoins(coinReward);
}

// With coinReward at 15 this adds 10 coins.
void AxolScreenShare::TriggerCoinsToGemsReward() { Inventory::AddCoins(coinReward - 5); }

void AxolScreenShare::AddSingleCoin() { Inventory::AddCoins(1); }

} // namespace game
