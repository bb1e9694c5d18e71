/*
 * Drives a treasure hunt from the button to the handover of the find. Trigger opens the panel,
 * Travel takes the coins and clears the interface, and after a short delay Depart plays the
 * transition, opens the cove and schedules the opening of the chest. Finish turns a carried chest
 * into an unlocked item, and OnChestDeliver closes the hunt. Two flags carry the state between
 * these calls: isTraveling blocks a second departure, and CarriesChest makes sure one trip yields
 * at most one item.
 */
#include "game/Activities/TreasureHuntBehaviour.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Activities/ContentActivity.h"
#include "game/Camera/CameraDrag.h"
#include "game/Chests/AxolotlChest.h"
#include "game/Currency/Inventory.h"
#include "game/DailyReward/Pearltle.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/HungerBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Items/BFD_Chest.h"
#include "game/Items/ItemController.h"
#include "game/Items/WorldItemsManager.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"TreasureHuntBehaviour", [] { TreasureHuntBehaviour::instance.Reset(); }};

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
} // namespace

void TreasureHuntBehaviour::Start() {
    // A second object leaves the first registered, and OnDestroy clears the handle only for the
    // object that holds it.
    if (!instance) instance = this;
}

void TreasureHuntBehaviour::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void TreasureHuntBehaviour::OnEnable() {
    // With every treasure found there is nothing left to hunt: the check hides this object.
    ItemController::CheckHasAllItems();
    // If the check has switched the object off, OnDisable may already have run, and subscriptions
    // made after it would stay live on a hidden object.
    if (!gameObject()->activeSelf()) return;
    Show(tapTutorial, ShowsTapHint());
    engine::Handle<TreasureHuntBehaviour> self(this);
    needs_ = ContentActivity::WatchNeeds([self] {
        if (auto* h = self.Get()) h->EnableButton();
    });
    // Sets the button's first state, since the subscriptions speak up only on a change.
    EnableButton();
}

void TreasureHuntBehaviour::OnDisable() {
    for (auto& s : needs_) s.Reset();
}

bool TreasureHuntBehaviour::ShowsTapHint() { return ContentActivity::ShowsTapHint(firstTimeKey); }

void TreasureHuntBehaviour::EnableButton() {
    if (auto* button = treasureHuntButton.Get()) button->gameObject()->SetActive(AxolotlStats::CheckFullStats());
}

// Petting and feeding are reached through the references set on this object, the shower through
// its global instance; an absent one is skipped.
void TreasureHuntBehaviour::FinishCare() {
    if (auto* petting = lovBehRef.Get()) petting->FinishEvents();
    if (auto* shower = CleanBehaviour::instance.Get()) shower->FinishEvents();
    if (auto* feeding = hungBehRef.Get()) feeding->Finish();
}

// The two bools are always written as opposites, which lets panelOpen read "Enter" alone. Without
// an animator the panel counts as closed.
void TreasureHuntBehaviour::SetPanel(bool open) {
    if (auto* panel = buttonAnimator.Get()) {
        panel->SetBool("Enter", open);
        panel->SetBool("Exit", !open);
    }
}

bool TreasureHuntBehaviour::panelOpen() const {
    auto* panel = buttonAnimator.Get();
    return panel && panel->GetBool("Enter");
}

// Opening the panel already counts as the first use, so the tap hint goes away even if the player
// never pays for a trip.
void TreasureHuntBehaviour::Trigger() {
    engine::PlayerPrefs::SetInt(firstTimeKey, 1);
    Show(tapTutorial, false);
    gameObject()->SetActive(true);
    FinishCare();
    // After the care actions, which open the menu's gate when they end.
    MiniGameMenu::SetCanOpen(false, "TreasureHuntBehaviour");
    SetPanel(true);
}

void TreasureHuntBehaviour::ClosePanel() {
    SetPanel(false);
    // Gives back the gate that Trigger closed, under the same name.
    MiniGameMenu::SetCanOpen(true, "TreasureHuntBehaviour");
}

void TreasureHuntBehaviour::Travel() {
    // Guards the payment: a repeated tap during a hunt must not take the coins again.
    if (isTraveling) return;
    if (!Inventory::CanUseCoins(travelCost)) {
        if (auto* canvas = CanvasManager::instance.Get()) canvas->OpenShop();
        return;
    }
    Inventory::PurchaseWithCoins(travelCost);
    // The cove's world is set up now, while its object is switched on only in Depart.
    WorldItemsManager* cove = treasureCove ? treasureCove->GetComponent<WorldItemsManager>() : nullptr;
    if (cove) cove->InitializeWorld();
    engine::PlayerPrefs::SetInt(firstTimeKey, 1);
    Show(tapTutorial, false);
    FinishCare();
    MiniGameMenu::SetCanOpen(false, "TreasureHuntBehaviour");
    if (auto* pet = PetBehaviour::instance.Get()) pet->CallCenterAxolotl();

    CloseUI(false);
    SetPanel(false);
    if (auto* canvas = CanvasManager::instance.Get()) canvas->InteractableButtons(false);
    // Set before the delayed departure, so the delay itself is covered by the guard at the top.
    // OnChestDeliver clears it.
    isTraveling = true;
    if (auto* drag = CameraDrag::instance.Get()) drag->EnableFollow();
    // A delayed call: closing the interface has just switched this object off.
    engine::Handle<TreasureHuntBehaviour> self(this);
    Invoke(
        [self] {
            if (auto* h = self.Get()) h->Depart();
        },
        departSeconds);
}

void TreasureHuntBehaviour::Depart() {
    ExecuteTrans();
    // From here on Finish has a chest to open; it clears the flag on both of its paths.
    CarriesChest = true;
    // The chest is taken by a tap once it shows in the cove: a tap before would open it unseen
    // and leave its picture behind.
    engine::Handle<PetBehaviour> pet(PetBehaviour::instance.Get());
    // The handle is to the pet, not to the hunt, so the chest opens even if this component is gone
    // by then. If the pet or its chest is missing, nothing happens.
    Invoke(
        [pet] {
            if (auto* p = pet.Get())
                if (auto* chest = p->Chest.Get()) chest->TriggerChestInteraction();
        },
        WorldItemsManager::chestWait);
    if (auto* coveObject = treasureCove.Get()) {
        coveObject->SetActive(true);
        if (auto* cove = coveObject->GetComponent<WorldItemsManager>()) cove->WaitToOpen();
    }
    WorldItemsManager::startBFDShowItemRoutine = true;
    if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(true);
}

// The menus are hidden and Pearltle is blocked whatever the status; it decides only about the
// activity buttons.
void TreasureHuntBehaviour::CloseUI(bool status) {
    if (auto* canvas = CanvasManager::instance.Get()) {
        canvas->HideAllMenu(false);
        if (!status) canvas->EnableActivitiesUI(false);
    }
    Pearltle::canOpen = false;
}

void TreasureHuntBehaviour::Finish() {
    MiniGameMenu::SetCanOpen(true, "TreasureHuntBehaviour");
    // An item is drawn only when a chest is carried. Without one the sentinel is used directly,
    // which leads to the branch that restores the interface.
    const int item = CarriesChest ? ItemController::GetRandomItem() : ItemController::NoItemLeft;
    if (CarriesChest && item != ItemController::NoItemLeft) {
        if (auto* canvas = CanvasManager::instance.Get())
            if (auto* reveal = canvas->reveals.BfdChest ? canvas->reveals.BfdChest->GetComponent<BFD_Chest>() : nullptr)
                reveal->TriggerBFD(item);
        // Outside the check for the reveal: the find is unlocked and remembered even when there is
        // no reveal to show it.
        ItemController::UnlockItem(item, ItemController::CurrentRoom);
        engine::PlayerPrefs::SetInt(ItemController::lastItemKey, item);
        CarriesChest = false;
    } else {
        // Nothing to open (no chest, or every treasure already found): the interface comes
        // back as it was, and a cove opened for the hunt closes with nothing to reveal.
        const bool carried = CarriesChest;
        // The old value was copied just before, because the cove is to be closed only when a chest
        // was carried.
        CarriesChest = false;
        if (auto* canvas = CanvasManager::instance.Get()) {
            canvas->InteractableButtons(true);
            canvas->HideAllMenu(true);
            canvas->EnableActivitiesUI(true);
        }
        if (carried)
            if (auto* cove = treasureCove ? treasureCove->GetComponent<WorldItemsManager>() : nullptr) cove->OnExit();
    }
    Pearltle::canOpen = true;
}

// The flag drops before Finish, so a repeated call is ignored. If the chest was already opened,
// CarriesChest is false and Finish takes its restoring branch; if it opens the chest only now,
// that path leaves the buttons alone, hence the extra call after it.
void TreasureHuntBehaviour::OnChestDeliver() {
    if (!isTraveling) return;
    isTraveling = false;
    Finish();
    if (auto* canvas = CanvasManager::instance.Get()) canvas->InteractableButtons(true);
}

void TreasureHuntBehaviour::ExecuteTrans() {
    if (auto* transition = animTransition.Get()) transition->SetTrigger("Enter");
}

// Switches off this whole object, unlike EnableButton, which touches the button alone.
void TreasureHuntBehaviour::DisableButton() { gameObject()->SetActive(false); }

} // namespace game
