/*
 * Runs a trip as a chain of callbacks: Travel sends the pet up, OnTargetFound brings it down, and
 * OnWaitForChest marks the chest as carried. The chain then waits for RedeemChest, which flies the
 * chest towards a slot; OnChestDeliver fills the slot, and Finish clears isTraveling, the flag
 * that makes Trigger refuse a second trip. Energy gathers in value through AddTravelEnergy and is
 * spent whole by Travel.
 */
#include "game/Trips/TravelBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include "game/Camera/CameraDrag.h"
#include "game/Chests/AxolotlChest.h"
#include "game/Chests/ChestController.h"
#include "game/Chests/ChestSlot.h"
#include "game/Items/ItemController.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Stickers/StickerController.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

namespace game {
namespace {
engine::ProcessResetRegistration reset{"TravelBehaviour", [] { TravelBehaviour::instance = nullptr; }};
} // namespace

void TravelBehaviour::Start() {
    instance = this;
    UpdateSleepFill();
}

void TravelBehaviour::AddTravelEnergy(int amount) {
    // Energy above the maximum is lost: 90 plus 25 is stored as 100, not 115.
    value = std::min(value + static_cast<float>(amount), maxEnergy);
    UpdateSleepFill();
}

void TravelBehaviour::UpdateSleepFill() {
    if (auto* image = fill.Get()) image->fillAmount = std::clamp(value / maxEnergy, 0.f, 1.f);
}

void TravelBehaviour::SetButtons(bool interactable) {
    for (const auto& button : buttons) {
        if (button) button->SetInteractable(interactable);
    }
}

void TravelBehaviour::Trigger() {
    if (isTraveling) return;
    if (ChestController::AreChestsFull()) {
        engine::Log::Info("Oh no! No Chests avaiable");
        return;
    }
    Travel();
    // Raised after Travel has set isTraveling and emptied the energy, so listeners see a trip
    // already under way.
    OnTriggerTravelEvent.Invoke();
}

void TravelBehaviour::Travel() {
    // Travel is public, so it repeats the slot test for callers that do not come through Trigger.
    if (ChestController::AreChestsFull()) {
        engine::Log::Info("OH no slots are full!");
        return;
    }
    SetButtons(false);
    isTraveling = true;
    if (auto* drag = CameraDrag::instance.Get()) drag->EnableFollow();
    if (PetBehaviour* pet = PetBehaviour::instance.Get()) {
        engine::Vector3 up = pet->transform()->position();
        // The target is straight above the pet: from y = 2 it rises to y = 32.
        up.y += tripHeight;
        // The movement ends later, when this component may be gone; the callback tests the handle
        // before using it.
        engine::Handle<TravelBehaviour> self(this);
        pet->CallTargetMovement(up, upSpeed, [self] {
            if (self) self->OnTargetFound();
        });
    }
    value = 0.f;
    UpdateSleepFill();
}

void TravelBehaviour::OnTargetFound() {
    PetBehaviour* pet = PetBehaviour::instance.Get();
    if (!pet) return;
    engine::Vector3 back = pet->transform()->position();
    // Only the height comes from the camera; x and z stay as they were at the top. Without a main
    // camera the target keeps the pet's present height.
    if (engine::Camera* camera = engine::Camera::main()) back.y = camera->transform()->position().y;
    engine::Handle<TravelBehaviour> self(this);
    pet->CallTargetMovement(back, downSpeed, [self] {
        if (self) self->OnWaitForChest();
    });
    if (auto* chest = pet->Chest.Get()) chest->EnableVisual();
}

void TravelBehaviour::OnWaitForChest() {
    // From here RedeemChest accepts a call; before this it returns at once.
    CarriesChest = true;
    if (PetBehaviour* pet = PetBehaviour::instance.Get(); pet && pet->Chest) pet->Chest->TriggerChestInteraction();
}

void TravelBehaviour::RedeemChest() {
    if (!CarriesChest) return;
    // Cleared before the flight starts, so another tap while the chest is in the air cannot
    // deliver it twice.
    CarriesChest = false;
    PetBehaviour* pet = PetBehaviour::instance.Get();
    ChestSlot* slot = ChestController::GetFreeChestSlot();
    if (!pet || !slot) {
        // Nowhere to fly to: the chest goes straight into the slot (or the trip ends).
        OnChestDeliver();
        return;
    }
    // Stays null when the pet has no chest or the chest has no renderer; the particle is spawned
    // all the same, since its arrival is what delivers the chest.
    std::shared_ptr<engine::Sprite> sprite;
    if (auto* chest = pet->Chest.Get(); chest && chest->chestRenderer) sprite = chest->chestRenderer->sprite;
    engine::Handle<TravelBehaviour> self(this);
    auto deliver = [self] {
        if (self) self->OnChestDeliver();
    };
    if (auto* particles = ParticleManager::instance.Get()) {
        particles->SpawnParticle(pet->transform()->position(), {chestFlightScale, chestFlightScale, chestFlightScale},
                                 sprite, slot->WorldTarget(), deliver);
    } else {
        // With no particle manager there is no flight to wait for, so the chest is delivered at
        // once.
        deliver();
    }
}

int TravelBehaviour::NextBrewingMinutes() {
    const int n = engine::PlayerPrefs::GetInt(chestScheduleKey, 0);
    // A stored count of 0 gives 1 minute and stores 1; 13 gives 35 minutes and stores 14. From 14
    // on the count stays put and the time is random.
    if (n >= 0 && n < static_cast<int>(ChestTimes.size())) {
        engine::PlayerPrefs::SetInt(chestScheduleKey, n + 1);
        return ChestTimes[static_cast<std::size_t>(n)];
    }
    return engine::Random::Range(30, 35);
}

void TravelBehaviour::OnChestDeliver() {
    // The free slot is looked up again on landing, because the one found at take-off served only
    // as the flight's target. The brewing schedule advances only when a slot is found.
    if (ChestSlot* slot = ChestController::GetFreeChestSlot()) {
        const int minutes = NextBrewingMinutes();
        int item = ItemController::GetRandomItem();
        // Every treasure is found: the chest brews all the same and opens for coins.
        if (item == ItemController::NoItemLeft) item = ChestController::CoinChestItem;
        ChestController::SetChest(slot->id, static_cast<int>(eChestTypes::Normal), item,
                                  ChestController::Now() + engine::TimeSpan::FromMinutes(minutes));
    } else {
        engine::Log::Warning("A trip's chest found no free slot");
    }
    Finish();
    SetButtons(true);
}

void TravelBehaviour::Finish() {
    // Listeners run while isTraveling is still true, so a Trigger call made from one of them is
    // refused.
    OnFinishTravelEvent.Invoke();
    isTraveling = false;
    StopAllCoroutines();
}

void TravelBehaviour::ChangePos() {
    if (travelTarget) PetBehaviour::newPos = travelTarget->position();
    // Blocks Trigger until Finish runs, without Travel's other effects: the energy and the buttons
    // stay as they are.
    isTraveling = true;
}

void TravelBehaviour::SpawnRandomUnlockedSticker() {
    eSticker kind = eSticker::Coin;
    const TravelBehaviour* travel = instance.Get();
    // A map needs the catalogue tutorial seen, energy below the maximum, a count of 0 to 4 and a
    // free chest slot; otherwise a coin is chosen. The count rises with the choice, before the
    // spawn is tried.
    if (engine::PlayerPrefs::HasKey(TutorialManager::axologTutorialKey) && travel && travel->value < maxEnergy &&
        SpawnedMaps <= maxSpawnedMaps && !ChestController::AreChestsFull()) {
        kind = eSticker::Map;
        ++SpawnedMaps;
    }
    engine::Log::Info(kind == eSticker::Map ? "Map" : "Coin");
    PetBehaviour* pet = PetBehaviour::instance.Get();
    StickerController* stickers = StickerController::instance.Get();
    if (!pet || !stickers) return;
    const float dx = engine::Random::Range(1.6f, 5.f);
    const float dy = engine::Random::Range(1.6f, 3.f);
    // Each roll picks the sign of one axis, with even odds. With dx 2, dy 2.5, a 70 and b 10, the
    // sticker lands 2 to the left of the pet and 2.5 above it. The minimum of 1.6 keeps it clear
    // of the pet on both axes.
    const int a = engine::Random::Range(0, 100);
    const int b = engine::Random::Range(0, 100);
    const engine::Vector3 origin = pet->transform()->position();
    const engine::Vector3 target = origin + engine::Vector3{a < 50 ? dx : -dx, b < 50 ? dy : -dy, 0.f};
    engine::Log::Info("Shrimp");
    stickers->TrySpawnSticker(kind, target, origin, stickers->GetSprite(kind), false, nullptr);
}

} // namespace game
