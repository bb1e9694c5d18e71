/*
 * Shows one promoted game's picture from the local cache and reports that it was seen. SetData has
 * to decode a picture first, since ShowItem returns at once without one. HideItem either closes
 * immediately or fires the exit trigger and leaves the switch-off to a coroutine. isLoaded and
 * isShowing carry the state between these calls, and adApp supplies the addresses for the report
 * and for GoToGame.
 */
#include "framework/CrossPromo/CrossPromoItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Waits.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace fw {
namespace {

// The event is static and outlives the items, so its subscribers have to be dropped on a process
// reset.
engine::ProcessResetRegistration reset{"CrossPromoItem", [] { CrossPromoItem::OnCloseCrossPromo.Clear(); }};

// Every direction but Top, None included, maps to "Pop", so ShowItem rules out None before
// calling.
const char* TriggerOf(CrossPromoItem::AdDirection d) { return d == CrossPromoItem::AdDirection::Top ? "Top" : "Pop"; }

} // namespace

void CrossPromoItem::SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media) {
    adApp = app;
    adMedia = media;
    // Cleared first, so that after a failed load ShowItem refuses instead of showing the previous
    // picture.
    isLoaded = false;
    // Both parts must be single path components, as CrossPromoData::Parse ensures; a separator in
    // either could lead out of the cache folder.
    const auto file = CrossPromoManager::CacheFolder() / app.id / media.filename;
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses stop this from being read as a function declaration. A file that
    // cannot be opened yields no bytes.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto pixels = bytes.empty() || bytes.size() > CrossPromoManager::kMaxPictureBytes
                      ? std::nullopt
                      : engine::ImageCodec::DecodeImage(bytes);
    if (!pixels) {
        engine::Log::Warning("[CrossPromo] failed to load texture from " + file.string());
        return;
    }
    isLoaded = true;
    if (auto* image = promoImage.Get())
        image->sprite = engine::Sprite::Create(app.id + "/" + media.filename, std::move(*pixels));
}

void CrossPromoItem::ShowItem(AdDirection direction, engine::Transform* parent) {
    if (!isLoaded) return;
    gameObject()->SetActive(true);
    if (parent)
        transform()->SetParent(parent, false);
    else
        transform()->SetAsLastSibling();
    isShowing = true;
    // Runs on each successful call, so showing twice without hiding reports twice.
    ReportImpression();
    // Stays None when no animator is found, so it records the animation actually triggered.
    showDirection = AdDirection::None;
    if (direction != AdDirection::None) {
        if (auto* animator = FindAnimator()) {
            showDirection = direction;
            animator->SetTrigger(TriggerOf(direction));
        }
    }
}

engine::Animator* CrossPromoItem::FindAnimator() {
    if (!animatorController) animatorController = gameObject()->GetComponentInChildren<engine::Animator>(true);
    return animatorController.Get();
}

void CrossPromoItem::ReportImpression() {
    if (adApp.impressionUrl.empty()) return;
    // Copied so that a late reply is logged under the game it was sent for, even if SetData has
    // replaced adApp.
    const std::string name = adApp.name;
    engine::HttpClient::Send(
        engine::HttpRequest::Get(adApp.impressionUrl),
        [name](const engine::HttpResponse& response) {
            if (response.error == engine::HttpError::Connection || response.error == engine::HttpError::Data ||
                response.error == engine::HttpError::Protocol)
                engine::Log::Error("[CrossPromo] Impression tracking Error: " + response.errorText +
                                   " for app: " + name);
            else if (!response.ok())
                engine::Log::Error("[CrossPromo] Impression tracking HTTP Error: " + response.errorText +
                                   " for app: " + name);
            else
                engine::Log::Info("[CrossPromo] Impression tracking Received: " + response.body.substr(0, 200) +
                                  " for app: " + name);
        },
        alive_);
}

void CrossPromoItem::HideItem(AdDirection direction) {
    if (!isShowing) {
        gameObject()->SetActive(false);
        return;
    }
    if (direction != AdDirection::None) {
        if (auto* animator = FindAnimator()) animator->SetTrigger(kExitTrigger);
        StartCoroutine(Hiding());
        return;
    }
    // Subscribers run while the object is still active and isShowing is still true.
    if (OnCloseCrossPromo.HasSubscribers()) OnCloseCrossPromo.Invoke();
    gameObject()->SetActive(false);
    isShowing = false;
}

engine::Routine CrossPromoItem::Hiding() {
    // Without this pause the loop could read the state from before the trigger, whose
    // normalizedTime may already be past 1, and end at once.
    co_await engine::WaitForSeconds(0.1f);
    while (true) {
        auto* animator = animatorController.Get();
        // One full play is 1, so 0.4 waits and 1.02 ends. A vanished animator also ends the wait,
        // so the item still gets hidden.
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.f) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    FinishedHidingAnimation();
}

void CrossPromoItem::FinishedHidingAnimation() {
    gameObject()->SetActive(false);
    isShowing = false;
}

void CrossPromoItem::GoToGame() {
    const std::string url = adApp.GetStoreURL();
    engine::Log::Info("[CrossPromo] open url: " + url);
    engine::Application::OpenURL(url);
}

} // namespace fw
