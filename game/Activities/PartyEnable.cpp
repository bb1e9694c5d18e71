/*
 * Runs the paid party from the tap on its button to the return of the normal interface. StartParty
 * takes the coins, ends the other activities, locks the camera and the menus, and starts the
 * coroutine that spawns the waves; when the last wave is over the coroutine calls EndParty, which
 * releases what was taken. The coroutine handle doubles as the state: while it runs, a second
 * start is refused and the button stays hidden. Outside a party the button follows the pet's needs
 * through subscriptions that live from OnEnable to OnDisable.
 */
#include "game/Activities/PartyEnable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Waits.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Activities/ContentActivity.h"
#include "game/Audio/AudioManager.h"
#include "game/Audio/PartyMusic.h"
#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/DailyReward/Pearltle.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/MiniGames/MinigameBubble.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"PartyEnable", [] { PartyEnable::instance.Reset(); }};

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

engine::AudioSource* AquariumMusic() {
    auto* audio = AudioManager::instance.Get();
    return audio ? audio->MusicSource.Get() : nullptr;
}
} // namespace

void PartyEnable::Start() { instance = this; }

void PartyEnable::OnDestroy() {
    // A later object may have replaced this one in Start; its registration must survive this one's
    // destruction.
    if (instance.Get() == this) instance.Reset();
}

void PartyEnable::OnEnable() {
    Show(tapTutorial, ShowsTapHint());
    // The button follows the needs: it comes when they fill and goes when one drops.
    engine::Handle<PartyEnable> self(this);
    // The callback holds a handle instead of this, so a change reported after the component is
    // gone does nothing.
    needs_ = ContentActivity::WatchNeeds([self] {
        if (auto* p = self.Get()) p->EnableParty();
    });
    // The subscriptions report changes only, so the button's first state has to be set here.
    EnableParty();
}

void PartyEnable::OnDisable() {
    for (auto& s : needs_) s.Reset();
}

bool PartyEnable::ShowsTapHint() { return ContentActivity::ShowsTapHint(firstTimeKey); }

void PartyEnable::EnableParty() { Show(partyButton, AxolotlStats::CheckFullStats() && !partying()); }

void PartyEnable::StartParty() {
    if (partying()) return;
    // Checked before anything changes: a player short of coins lands in the shop with the hint
    // still unused and the other activities still running.
    if (!Inventory::CanUseCoins(partyCost)) {
        if (auto* canvas = CanvasManager::instance.Get()) canvas->OpenShop();
        return;
    }
    Inventory::PurchaseWithCoins(partyCost);
    engine::PlayerPrefs::SetInt(firstTimeKey, 1);
    Show(tapTutorial, false);

    // Whatever else occupies the pet ends before the party takes over the interface. These steps
    // come ahead of the locks below, so nothing they restore on ending can undo them.
    if (MinigameBubble::onPlay)
        if (auto* bubbles = MinigameBubble::instance.Get()) bubbles->FinishGame();
    if (auto* feeding = HungerBehaviour::instance.Get()) feeding->Finish();
    if (auto* shower = CleanBehaviour::instance.Get()) shower->Finish();
    if (auto* petting = LoveBehaviour::instance.Get()) petting->Finish();

    if (auto* music = partyMus.Get()) music->PlayPartyMusic();
    // The party's tune takes the place of the aquarium's while it lasts.
    if (auto* aquarium = AquariumMusic()) aquarium->Pause();
    if (auto* anim = partyAnim.Get()) anim->SetTrigger("Enter");
    CameraDrag::SetLocked(true, "PartyEnable");
    if (auto* canvas = CanvasManager::instance.Get()) {
        canvas->EnableActivitiesUI(false);
        canvas->InteractableButtons(false);
        canvas->HideAllMenu(false);
    }
    Pearltle::canOpen = false;

    if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Dance", true);
    AxolotlStats::SubtractStatsValue(statsCost);
    // Keeping the coroutine is what makes partying() true.
    party_ = StartCoroutine(Party());
}

// The wait follows each spawn, so with 7 waves of 1 second the spawns come at about 0, 1, up to 6
// seconds, and the party ends at about 7, giving the last wave its full second.
engine::Routine PartyEnable::Party() {
    for (int k = 0; k < waves; ++k) {
        if (auto* particles = ParticleManager::instance.Get()) particles->SpawnExperiencePartyMode(exp);
        co_await engine::WaitForSeconds(waveSeconds);
    }
    EndParty();
}

// The counterpart of StartParty: each lock, menu state, animation and tune changed there is put
// back here, so a new step added to one usually needs its opposite in the other.
void PartyEnable::EndParty() {
    // Released under the same name that took the lock in StartParty.
    CameraDrag::SetLocked(false, "PartyEnable");
    if (auto* canvas = CanvasManager::instance.Get()) {
        canvas->InteractableButtons(true);
        if (auto* book = canvas->hud.realBookButton.Get()) book->SetInteractable(true);
        canvas->EnableActivitiesUI(true);
        canvas->HideAllMenu(true);
    }
    Pearltle::canOpen = true;
    if (auto* anim = partyAnim.Get()) anim->SetTrigger("Exit");
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Dance", false);
    if (auto* pet = PetBehaviour::instance.Get()) pet->ResumeMoving();
    if (auto* music = partyMus.Get())
        if (auto* source = music->partyMusicAudioS.Get()) source->Stop();
    if (auto* aquarium = AquariumMusic()) aquarium->UnPause();
    EnableParty();
}

} // namespace game
