/*
 * Runs the egg machine's screen from opening to exit. OnEnable() shuffles the pictures and fixes
 * whether a re-draw costs a video or coins; AddToCount() counts up to the TriggerGasha() call,
 * which shows the egg of the pet's current type. Retry() takes the payment, and only then does
 * RedrawFromRetry() start a new egg, whose type the next TriggerGasha() reads. ExitGasha() merely
 * starts the closing animation; DeactivateGasha() switches the screen off.
 */
#include "game/Gacha/GashaponManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Ads/QuenAds.h"
#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/Markets/EggsGroupDataManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/ColorDataController.h"
#include "game/Types/EggTypeDraw.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

void HideMainUI() {
    if (auto* cm = CanvasManager::instance.Get()) Show(cm->hud.mainUI, false);
}

// Hooks are optional: calling an empty std::function would throw.
void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

} // namespace

// Both numbers are raised by 2: with 10 groups of which 7 are locked the text is "5 / 12". With
// every group locked it is empty, which ShowMoreEggs() takes as a sign to hide the counter.
std::string GashaponManager::MoreEggsText(int lockedGroups, int totalGroups) {
    if (lockedGroups >= totalGroups) return {};
    return std::to_string(totalGroups - lockedGroups + 2) + " / " + std::to_string(totalGroups + 2);
}

void GashaponManager::OnEnable() {
    // Numbers 0..8 drawn one by one without repetition.
    std::vector<int> left;
    for (int i = 0; i < shuffledEggs; ++i) left.push_back(i);
    shuffleOrder_.clear();
    while (!left.empty()) {
        // The pick is used as an index, so the upper bound has to be exclusive. Erasing the picked
        // entry is what prevents repeats.
        const int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        shuffleOrder_.push_back(left[static_cast<std::size_t>(pick)]);
        left.erase(left.begin() + pick);
    }
    for (std::size_t i = 0; i < eggsShuffling.size() && i < shuffleOrder_.size(); ++i) {
        const auto picture = static_cast<std::size_t>(shuffleOrder_[i]);
        if (eggsShuffling[i] && picture < eggPictures.size()) eggsShuffling[i]->sprite = eggPictures[picture];
    }
    Show(button, true);
    HideMainUI();
    if (gachaSnap) gachaSnap->TransitionTo(0.5f);
    for (const auto& go : hideOnEnable) Show(go, false);
    // Readiness is looked up once per opening; the labels and Retry() then follow the stored flag,
    // even if a video becomes ready later.
    const QuenAds* ads = QuenAds::instance();
    isAdBased = ads && ads->isAdReady();
    Show(adTXT, isAdBased);
    Show(priceTXT, !isAdBased);
    Show(coinForPrice, !isAdBased);
}

// Also reached through DeactivateGasha(), and switches on every listed object, whatever its state
// was before the opening.
void GashaponManager::OnDisable() {
    for (const auto& go : hideOnEnable) Show(go, true);
}

void GashaponManager::AddToCount() {
    ++animCount;
    // Tests for equality, so the machine fires once: with retryTimes at 3, the third call triggers
    // it and a fourth does nothing until Retry() resets the count.
    if (animCount == retryTimes) TriggerGasha();
}

void GashaponManager::TriggerGasha() {
    HideMoreEggs();
    if (gashaAnim) gashaAnim->SetTrigger("Shuffle");
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::shuffleGasha);
    if (auto* pet = PetBehaviour::instance.Get()) pet->gameObject()->SetActive(true);
    const int type = AxolotlEvolution::GetAxolotlIdentifier();
    if (egg) egg->sprite = eggSpriteOf ? eggSpriteOf(type) : ColorDataController::GetEggSprite(type);
    // The new-egg mark is hidden through its alpha when the adult colour of this type is already
    // unlocked.
    if (newEgg) newEgg->alpha = ColorDataController::IsAdultColorUnlocked(type) ? 0.f : 1.f;
    if (TutorialManager::OnMainTutorial()) {
        if (auto* tutorial = FirstTutorial::instance.Get(); tutorial && tutorial->gachaHand) {
            tutorial->gachaHand->SetActive(false);
        }
    }
    Show(button, false);
}

void GashaponManager::TriggerGachaSFX() {
    ShowMoreEggs();
    if (sound) sound->Play();
    Run(showEggBody);
    engine::PlayerPrefs::SetInt(getNewEggKey, 1);
}

void GashaponManager::RedrawFromRetry() {
    if (gashaAnim) gashaAnim->SetTrigger("Retry");
    // When set, the hook replaces the usual start of a new egg; the two never both run.
    if (setBabyStage) {
        setBabyStage();
    } else {
        EggTypeDraw::StartNewEgg();
    }
    HideMoreEggs();
}

void GashaponManager::Retry() {
    HideMainUI();
    animCount = 0;
    if (isAdBased) {
        QuenAds* ads = QuenAds::instance();
        // Without an ad service nothing is re-drawn and no coins are taken.
        if (!ads) return;
        // The callback can come after this screen is gone.
        engine::Handle<GashaponManager> self{this};
        ads->ShowRewardedVideo(e_TypeOfReward::none, [self] {
            GashaponManager* gacha = self.Get();
            if (!gacha) return;
            Show(gacha->adTXT, false);
            Show(gacha->priceTXT, true);
            Show(gacha->coinForPrice, true);
            gacha->isAdBased = false; // one video re-draw per opening
            gacha->RedrawFromRetry();
        });
        return;
    }
    // The check itself pays. A failed purchase opens the shop and leaves the current egg as it is.
    if (CanPurchaseRetry()) {
        RedrawFromRetry();
    } else if (auto* cm = CanvasManager::instance.Get()) {
        cm->OpenShop();
    }
}

void GashaponManager::ExitGasha() {
    HideMainUI();
    if (gashaAnim) gashaAnim->SetTrigger("Exit");
    if (TutorialManager::OnMainTutorial()) FirstTutorial::Play(eTutorialStep::PRESENT_EGG);
}

void GashaponManager::DeactivateGasha() {
    if (auto* cm = CanvasManager::instance.Get()) cm->EnableActivitiesUI(false);
    CameraDrag::SetLocked(true, "GashaponManager");
    // Comes last because deactivating runs OnDisable(), which brings the hidden objects back.
    gameObject()->SetActive(false);
}

void GashaponManager::ShowMoreEggs() {
    const std::string text = MoreEggsText(EggsGroupDataManager::LockedGroupCount(), EggsGroupDataManager::TotalGroups);
    if (text.empty() || TutorialManager::OnMainTutorial()) {
        HideMoreEggs();
        return;
    }
    if (eggCount) eggCount->SetText(text);
    if (moreEggs) {
        moreEggs->alpha = 1.f;
        moreEggs->interactable = true;
    }
}

// Alpha alone would leave the group answering taps while invisible, so both values are changed
// together, here and in ShowMoreEggs().
void GashaponManager::HideMoreEggs() {
    if (!moreEggs) return;
    moreEggs->alpha = 0.f;
    moreEggs->interactable = false;
}

bool GashaponManager::CanPurchaseRetry() { return Inventory::PurchaseWithCoins(retryCost); }

} // namespace game
