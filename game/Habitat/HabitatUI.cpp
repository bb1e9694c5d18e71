/*
 * Runs the habitat screen: it swaps habitat instances in and out and plays the reveal of a newly
 * released axolotl. TrySetReleasedAxolotl only records the placement and a pending reveal, in
 * fields and in PlayerPrefs. OnEnable finds it and calls EnableBFD, which loads the right habitat,
 * prepares it with DrawPreBFD and, after RevealDelay, lets TriggerBFD show the slot, raise the
 * level and clear the pending state. Awake restores a reveal left over from an earlier run.
 */
#include "game/Habitat/HabitatUI.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

#include "game/Habitat/HabitatController.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void ShowObject(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace

void HabitatUI::Awake() {
    if (!PlayerPrefs::HasKey(PendingHabitatKey)) return;
    const int h = PlayerPrefs::GetInt(PendingHabitatKey, -1);
    const int s = PlayerPrefs::GetInt(PendingSlotKey, -1);
    // One test covers an empty slot, a bad index and a missing slot key, since all of them read
    // back as -1.
    if (HabitatController::GetHabitatSlotBranch(h, s) < 0) {
        engine::Log::Warning("Dropped a pending habitat reveal at habitat " + std::to_string(h) + " slot " +
                             std::to_string(s) + ": no axolotl there");
        PlayerPrefs::DeleteKey(PendingHabitatKey);
        PlayerPrefs::DeleteKey(PendingSlotKey);
        return;
    }
    LastHabitatReleased = h;
    LastSlotID = s;
}

void HabitatUI::OnEnable() {
    if (!currentHabitat) LoadHabitat(CurrentHabitatID);
    // A habitat kept from an earlier showing may have gained an axolotl since it was last drawn.
    if (auto* habitat = currentHabitat.Get()) habitat->DrawHabitat();
    if (LastHabitatReleased >= 0)
        EnableBFD();
    else if (auto* effect = HabitatBFD.Get())
        effect->gameObject()->SetActive(false); // a reveal already seen does not play again
}

HabitatAxolotl* HabitatUI::Slot(int s) const {
    const HabitatObject* habitat = currentHabitat.Get();
    if (!habitat || s < 0 || s >= static_cast<int>(habitat->axolots.size())) return nullptr;
    return habitat->axolots[static_cast<std::size_t>(s)].Get();
}

void HabitatUI::LoadHabitat(int h) {
    if (h < 0 || h >= TotalHabitats) {
        engine::Log::Warning("No habitat " + std::to_string(h));
        return;
    }
    engine::GameObject* effect = HabitatBFD ? HabitatBFD->gameObject() : nullptr;
    if (auto* shown = currentHabitat.Get()) {
        // DrawPreBFD may have parented the effect inside the old habitat; it moves back to the
        // screen first, or it would be destroyed with it.
        if (effect) effect->transform()->SetParent(transform(), false);
        shown->gameObject()->SetActive(false);
        engine::Destroy(shown->gameObject());
        // Cleared now so that, if the template below yields nothing, the field stays empty and
        // OnEnable or a HabitatButton tap loads again.
        currentHabitat = nullptr;
    }
    engine::Transform* node = habitatNode ? habitatNode.Get() : transform();
    if (engine::GameObject* go = engine::Instantiate(engine::Template(TemplatePath(h)), node)) {
        currentHabitat = go->GetComponent<HabitatObject>();
        // The habitat shows the look of its stored level.
        if (auto* habitat = currentHabitat.Get()) habitat->SetHabitatLevel(habitat->level());
    }
    CurrentHabitatID = h;
    if (effect) effect->SetActive(false);
    for (int k = 0; k < static_cast<int>(IndexCircles.size()); ++k) {
        engine::Image* circle = IndexCircles[static_cast<std::size_t>(k)].Get();
        const bool unlocked = HabitatController::IsHabitatUnlocked(k);
        // The current page gets CurrentSprite even when locked; the padlock is what tells the two
        // apart.
        if (k == h) {
            if (circle) circle->sprite = CurrentSprite;
            ShowObject(lockedIcon, !unlocked);
        } else if (circle) {
            circle->sprite = unlocked ? UnusedSprite : LockedSprite;
        }
    }
}

// Wraps at both ends: with three habitats, next from 2 gives 0 and previous from 0 gives 2. Locked
// habitats are not skipped.
void HabitatUI::LoadNextHabitat() { LoadHabitat(CurrentHabitatID + 1 >= TotalHabitats ? 0 : CurrentHabitatID + 1); }

void HabitatUI::PreviousHabitat() { LoadHabitat(CurrentHabitatID - 1 < 0 ? TotalHabitats - 1 : CurrentHabitatID - 1); }

void HabitatUI::TrySetReleasedAxolotl(int branchType, int subType) {
    const int h = HabitatController::GetAvaiableHabitat();
    if (h < 0) return;
    // Cannot be -1 here, because GetAvaiableHabitat returns a habitat only after finding a free
    // slot in it.
    const int s = HabitatController::GetAvaiableSlot(h);
    LastHabitatReleased = h;
    LastSlotID = s;
    {
        // The axolotl and its pending reveal are kept together.
        engine::PrefsWriteGroup together;
        HabitatController::SetHabitatSlotBranch(h, s, branchType);
        HabitatController::SetHabitatSlotSubType(h, s, subType);
        PlayerPrefs::SetInt(PendingHabitatKey, h);
        PlayerPrefs::SetInt(PendingSlotKey, s);
    }
    engine::Log::Info("Axolotl: " + std::to_string(branchType) + "," + std::to_string(subType) +
                      " is now set on habitat: " + std::to_string(h) + " at slot: " + std::to_string(s));
}

void HabitatUI::EnableBFD() {
    if (LastHabitatReleased != CurrentHabitatID || !currentHabitat) LoadHabitat(LastHabitatReleased);
    DrawPreBFD();
    // Drops a wait still running from an earlier call, so that one reveal does not raise the level
    // twice.
    StopAllCoroutines();
    StartCoroutine(RevealLater());
}

engine::Routine HabitatUI::RevealLater() {
    co_await engine::WaitForSeconds(RevealDelay);
    TriggerBFD();
}

void HabitatUI::DrawPreBFD() {
    engine::Log::Info("Drawing pre bfd");
    // TriggerBFD reads this copy after the delay to find the slot hidden here.
    PreDrwaBFDSlot = LastSlotID;
    HabitatObject* habitat = currentHabitat.Get();
    if (!habitat) return;
    HabitatAxolotl* slot = Slot(PreDrwaBFDSlot);
    if (auto* effect = HabitatBFD.Get()) {
        engine::Transform* t = effect->gameObject()->transform();
        t->SetParent(habitat->BGParent ? habitat->BGParent.Get() : habitat->transform(), false);
        // The position is set after the reparenting, so the effect ends up on the slot rather than
        // where the new parent would carry it.
        if (slot) t->SetPosition(slot->transform()->position());
        effect->gameObject()->SetActive(false);
    }
    habitat->SetHabitatLevel(habitat->level());
    // Hidden through its group's alpha, so the slot stays active and drawn until TriggerBFD brings
    // it back.
    if (slot && slot->group) slot->group->alpha = 0.f;
}

void HabitatUI::TriggerBFD() {
    HabitatObject* habitat = currentHabitat.Get();
    if (auto* effect = HabitatBFD.Get()) effect->gameObject()->SetActive(true);
    if (habitat) {
        const int raised = habitat->level() + 1;
        // The raised level and the removal of the pending keys belong together: keys left behind
        // after the raise would replay the reveal and raise the level again.
        engine::PrefsWriteGroup together;
        // Stored directly because SetHabitatLevel ignores a level past the looks. With three looks
        // and level 2, raised is 3: the look stays as it is, yet 3 is saved.
        HabitatController::SetLevel(habitat->HabitatId, raised);
        habitat->SetHabitatLevel(raised);
        PlayerPrefs::DeleteKey(PendingHabitatKey);
        PlayerPrefs::DeleteKey(PendingSlotKey);
    }
    if (HabitatAxolotl* slot = Slot(PreDrwaBFDSlot); slot && slot->group) slot->group->alpha = 1.f;
    // Ends RevealPending, so the next OnEnable switches the effect off instead of replaying it.
    LastHabitatReleased = -1;
    LastSlotID = -1;
}

} // namespace game
