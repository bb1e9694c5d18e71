#pragma once
// The golden cat, a free bonus without an ad: at most every twelve hours it waits in the tank
// after the app comes back from the background; the first tap starts seven seconds of tapping,
// one coin a tap, at most 150 taps an appearance.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace game {

class FlyingAd : public engine::MonoBehaviour {
public:
    static inline const std::string GoldenCatKey = "NEXTFLYINGAD";
    static constexpr int rewardsPerCat = 150;
    static constexpr int hoursBetweenCats = 12;

    engine::Handle<engine::GameObject> SceneCatObject;
    float GoldenCatDuration = 7.f;
    int RewardCount = 0;
    bool OnRush = false;
    float TapTimeFinish = 0.f;

    // Both bound to a tap on the cat: one counts the tap of the rush, the other pays a coin.
    void GiveReward();
    void GiveSingleReward();
    void CheckGoldenCatSpawn();
    void ScheduleNextGoldenCat();
    void EnableCat();
    void DisableCat();
    void RoomUnloadedDisable(bool) { DisableCat(); }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Subscription resume_;
};

} // namespace game
