#pragma once
// The habitat screen: one habitat at a time, built from its packaged template, with a page
// indicator per habitat and a padlock over a locked one. A released axolotl takes the next free
// slot; the next time the screen shows, that habitat comes up, the new slot appears with the
// reveal effect and the habitat's level rises by one.
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include "game/Habitat/HabitatObject.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class HabitatUI : public engine::MonoBehaviour {
public:
    static constexpr float RevealDelay = 2.4f;
    // A placement whose reveal has not been shown yet survives a restart.
    static inline const std::string PendingHabitatKey = "HABITAT_REVEAL_HABITAT";
    static inline const std::string PendingSlotKey = "HABITAT_REVEAL_SLOT";
    static std::string TemplatePath(int h) { return "Habitats/HabitatObject_" + std::to_string(h); }

    engine::Handle<engine::Animator> HabitatBFD;
    engine::Handle<HabitatObject> currentHabitat;
    engine::Handle<engine::Transform> habitatNode;
    int CurrentHabitatID = 0;
    int TotalHabitats = 3;
    int LastHabitatReleased = -1;
    int LastSlotID = -1;
    int PreDrwaBFDSlot = -1;
    std::vector<engine::Handle<engine::Image>> IndexCircles;
    std::shared_ptr<engine::Sprite> CurrentSprite;
    std::shared_ptr<engine::Sprite> UnusedSprite;
    std::shared_ptr<engine::Sprite> LockedSprite;
    engine::Handle<engine::GameObject> lockedIcon;

    // A habitat that does not exist is logged and refused.
    void LoadHabitat(int h);
    void SetHabitat(int h) { LoadHabitat(h); }
    void LoadNextHabitat();
    void PreviousHabitat();
    // Puts a released axolotl in the next free slot; nothing when all are taken.
    void TrySetReleasedAxolotl(int branchType, int subType);
    void EnableBFD();
    void DrawPreBFD();
    void TriggerBFD();
    bool RevealPending() const { return LastHabitatReleased >= 0; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine RevealLater();
    HabitatAxolotl* Slot(int s) const;
};

} // namespace game
