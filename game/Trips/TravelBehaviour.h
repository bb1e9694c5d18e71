#pragma once
// The trips: map stickers fill the travel energy; a trip sends the pet up out of the tank and
// back down with a chest, which the player takes with a tap and which flies into the first free
// chest slot. The first fourteen chests brew 1 ... 35 minutes ("ChestScheduleCount" counts
// them), later ones 30 to 34 minutes.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class TravelBehaviour : public engine::MonoBehaviour {
public:
    static constexpr float maxEnergy = 100.0f;
    static constexpr float upSpeed = 0.015f;
    static constexpr float downSpeed = 0.005f;
    static constexpr float tripHeight = 30.0f;
    static constexpr float chestFlightScale = 0.6f;
    static constexpr int maxSpawnedMaps = 4; // a run makes at most one more than this
    static inline const std::string chestScheduleKey = "ChestScheduleCount";
    static constexpr std::array<int, 14> ChestTimes{1, 3, 5, 5, 6, 7, 10, 12, 15, 18, 20, 25, 30, 35};

    // Set when the component starts.
    static inline engine::Handle<TravelBehaviour> instance;

    bool isTraveling = false;
    engine::Handle<engine::Image> fill;
    // Made inert while the pet travels.
    std::vector<engine::Handle<engine::Button>> buttons;
    engine::Handle<engine::Transform> travelTarget;
    engine::CallbackList<> OnTriggerTravelEvent;
    engine::CallbackList<> OnFinishTravelEvent;
    // Travel energy 0..100, in memory only.
    float value = 0.0f;
    bool CarriesChest = false;
    std::int32_t SpawnedMaps = 0;

    void AddTravelEnergy(int amount);
    void UpdateSleepFill();
    void Trigger();
    void Travel();
    void RedeemChest();
    void Finish();
    void ChangePos();
    void SpawnRandomUnlockedSticker();

    // The brewing minutes of the next chest; advances "ChestScheduleCount" over the first fourteen.
    static int NextBrewingMinutes();

protected:
    void Start() override;

private:
    void OnTargetFound();
    void OnWaitForChest();
    void OnChestDeliver();
    void SetButtons(bool interactable);
};

} // namespace game
