#pragma once
// The treasure cove: a place of the tank where every found treasure stands at its own spot.
// Opening it from a menu hides the interface and the tank's scenery and brings the pet down;
// after a find the newest treasure ("LastItemID") is revealed with a puff once the reveal popup
// has closed.
#include "engine/scene/MonoBehaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class WorldItemsManager : public engine::MonoBehaviour {
public:
    static constexpr float enterSeconds = 1.35f;
    static constexpr float chestWait = 0.85f;

    // The reveal waits while this is false (the chest popup pays its coins meanwhile).
    static inline bool startBFDShowItemRoutine = true;

    engine::Handle<engine::GameObject> goBackUI;
    engine::Handle<engine::GameObject> tanksAbeEdit;
    std::int32_t worldID = 0;
    // One placed treasure per item id.
    std::vector<engine::Handle<engine::GameObject>> items;
    // Hidden while the cove shows; element 2 as soon as it opens.
    std::vector<engine::Handle<engine::GameObject>> toHide;
    std::int32_t lastItemID = -1;
    engine::Handle<engine::Transform> treasureCovePos;
    engine::Handle<engine::Animator> animTransition;
    // How far the reveal may move the camera sideways.
    float cameraLimitX = 12.627f;

    void InitializeFromMenu();
    void InitializeWorld();
    void WaitToOpen();
    void OnExit();
    // The main interface and the activity buttons shown or hidden.
    void SetUIStatus(int, bool status);

    bool revealing() const { return reveal_.isRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceTreasures();
    void MovePetToCove();
    void HideToHide(std::size_t index);
    engine::Routine EnterFromMenu();
    engine::Routine OpenAfterWait();
    engine::Routine Reveal();
    engine::Routine Exit();

    engine::Coroutine reveal_;
};

} // namespace game
