/*
 * Shows one chest slot and turns taps into openings or purchases. Start registers the view and
 * subscribes to the controller's events, which lead back to DrawChest whenever this slot changes.
 * DrawChest sets the picture and popup for the current state, while FixedUpdate runs the countdown
 * and switches the popup to its ready sign when time is up. Both opening paths end in Open, which
 * pays out the content and empties the slot through the controller, and that triggers the next
 * redraw.
 */
#include "game/Chests/ChestSlot.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Chests/ChestController.h"
#include "game/Chests/ChestPurchaser.h"
#include "game/Chests/eChestTypes.h"
#include "game/Currency/Inventory.h"
#include "game/Items/BFD_Chest.h"
#include "game/Items/ItemController.h"
#include "game/Particles/ParticleManager.h"
#include "game/UI/InterfaceWorldPoint.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include <cmath>

namespace game {
namespace {
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
bool Visible(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
} // namespace

bool ChestSlot::isEmpty() const { return state() == eChestSlotState::Empty; }
bool ChestSlot::isUnlocked() const { return ChestController::isSlotUnlocked(id); }
eChestSlotState ChestSlot::state() const { return ChestController::GetSlotState(id); }

void ChestSlot::Start() {
    ChestController::AddChest(this);
    // Owned, so a slot of an unloaded scene is never called.
    subscriptions_.push_back(ChestController::OnSlotEmptied().Subscribe([this](std::int32_t i) { OnSlotEmptied(i); }));
    subscriptions_.push_back(ChestController::OnSlotFilled().Subscribe([this](std::int32_t i) { OnSlotFilled(i); }));
    // Unlocking shares the emptied handler, since both only need a redraw from the stored state.
    subscriptions_.push_back(ChestController::OnSlotUnlocked().Subscribe([this](std::int32_t i) { OnSlotEmptied(i); }));
    // Chests stored in an earlier session raise no event, so the first drawing is made here.
    DrawChest();
}

void ChestSlot::OnSlotEmptied(std::int32_t slot) {
    if (slot == id) DrawChest();
}

void ChestSlot::OnSlotFilled(std::int32_t slot) {
    if (slot == id) DrawChest();
}

void ChestSlot::DrawChest() {
    auto timer = [this](bool on) {
        if (TimerLabel) TimerLabel->gameObject()->SetActive(on);
    };
    auto picture = [this](const std::shared_ptr<engine::Sprite>& sprite) {
        if (ChestRenderer) ChestRenderer->sprite = sprite;
    };
    auto ready = [this](bool on) {
        if (chestAnim) chestAnim->SetBool("Ready Chest", on);
    };
    switch (state()) {
    case eChestSlotState::Empty:
        timer(false);
        picture(emptySlot);
        ready(false);
        Show(PopUp, false);
        break;
    case eChestSlotState::Brewing:
        // Cached so that FixedUpdate can count down without reading the stored date each step.
        openTime = ChestController::GetChestOpenDate(id);
        timer(true);
        picture(ChestSprite);
        Show(PopUp, true);
        // A ready sign left from an earlier chest would offer a paid opening without its price.
        if (Visible(ReadyGroup)) {
            Show(ReadyGroup, false);
            Show(GoldGroup, true);
        }
        // About half of the draws switch the popup to the coin offer; the others leave the groups
        // as they stand.
        if (engine::Random::Range(0, 100) >= 50) {
            Show(GoldGroup, true);
            Show(AdGroup, false);
            Show(ReadyGroup, false);
            ready(false);
        }
        // Zero lets the next fixed step write the countdown at once instead of waiting out an
        // earlier chest's second.
        lastTriggerTime = 0.f;
        break;
    case eChestSlotState::Ready:
        timer(false);
        picture(ChestSprite);
        Show(PopUp, false);
        break;
    case eChestSlotState::Locked:
        timer(false);
        picture(LockedSprite);
        Show(PopUp, false);
        break;
    }
}

void ChestSlot::FixedUpdate() {
    if (!isUnlocked() || isEmpty()) return;
    // Despite its name, the field holds the time of the next refresh: a countdown written at 12.0
    // sets it to 13.0, and steps up to and including 13.0 return here.
    if (engine::Time::time() <= lastTriggerTime) return;
    const engine::DateTime now = ChestController::Now();
    if (now < openTime) {
        const double left = (openTime - now).TotalSeconds();
        // Rounded to the nearest second, so 89.6 seconds left shows as 90s and 0.4 as 0s.
        if (TimerLabel) TimerLabel->text = std::to_string(std::llround(left)) + "s";
        lastTriggerTime = engine::Time::time() + 1.f;
        return;
    }
    // The ready sign doubles as the marker that the switch was made, so the lines below don't run
    // again on later steps.
    if (Visible(ReadyGroup)) return;
    Show(AdGroup, false);
    Show(GoldGroup, false);
    Show(ReadyGroup, true);
    if (chestAnim) chestAnim->SetBool("Ready Chest", true);
    Show(PopUp, true);
    if (TimerLabel) TimerLabel->text.clear();
}

void ChestSlot::OnTap() {
    switch (state()) {
    case eChestSlotState::Ready: Open(); break;
    case eChestSlotState::Locked:
        engine::Log::Info("Pay coins to unlock the chestslot");
        if (auto* p = purchaser.Get()) p->TryPurchaseChest(this);
        break;
    case eChestSlotState::Empty: engine::Log::Info("Gather maps to send ur axolotl"); break;
    case eChestSlotState::Brewing:
        // The coin payment is tried only while the ad group is hidden.
        if (!Visible(AdGroup)) TryOpenWithCoins();
        break;
    }
}

// The 100 coins are taken before opening, and Open itself does not look at the open date. If the
// purchase fails, the chest keeps brewing and the shop opens when a canvas manager exists.
void ChestSlot::TryOpenWithCoins() {
    if (Inventory::PurchaseWithCoins(speedUpPrice)) {
        Open();
        return;
    }
    if (auto* cm = CanvasManager::instance.Get()) cm->OpenShop();
    engine::Log::Info("Not enough coins to speed ur chest!");
}

// Does not check the slot's state; callers must have found the chest ready or been paid for it.
void ChestSlot::Open() {
    const int item = ChestController::GetChestItem(id);
    const auto type = static_cast<eChestTypes>(ChestController::GetChestType(id));
    engine::Log::Info("Giving item: " + std::to_string(item) + " type: " + NameOf(type));
    // Item 60 is the coin chest and pays 100 coins. It must branch off here because it is not a
    // treasure to unlock.
    if (item == ChestController::CoinChestItem) {
        // Every treasure was found before this chest brewed: it holds coins instead.
        if (auto* particles = ParticleManager::instance.Get()) {
            particles->PayWithFlights(ChestController::coinChestReward, eCurrencyType::coin, WorldTarget()->position());
        } else {
            // Without a particle manager there are no flights, so the coins go straight to the
            // inventory.
            Inventory::AddCoins(ChestController::coinChestReward);
        }
    } else {
        auto* cm = CanvasManager::instance.Get();
        // The reveal is optional: if the manager, its object or the component is absent, the
        // treasure is still unlocked.
        BFD_Chest* reveal = cm && cm->reveals.BfdChest ? cm->reveals.BfdChest->GetComponent<BFD_Chest>() : nullptr;
        if (reveal) reveal->TriggerBFD(item);
        ItemController::UnlockItem(item, ItemController::CurrentRoom);
    }
    // Comes last because it deletes the stored item and redraws the slot through the emptied
    // event.
    ChestController::EmptyChest(id);
}

// Falls back to the slot's own transform when no flight point is set. The point is shared between
// calls, so a pointer returned earlier moves along with it.
engine::Transform* ChestSlot::WorldTarget() {
    if (!flightTarget) return transform();
    flightTarget->SetPosition(InterfaceWorldPoint(dynamic_cast<engine::RectTransform*>(transform())));
    return flightTarget.Get();
}

} // namespace game
