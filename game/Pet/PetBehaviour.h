#pragma once
// The pet's root object: it wanders between the scene's waypoints, resting 2.5 to 3 s at each,
// and walks to a chosen point when a care action, the evolution or an activity asks. Only one
// movement sequence runs at a time; starting one cancels the previous.
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <vector>

namespace game {

class AxolotlChest;

class PetBehaviour : public engine::MonoBehaviour {
public:
    static constexpr float centerSpeed = 0.03f;
    static constexpr float resumeWait = 3.0f;

    // Set when the component starts.
    static inline engine::Handle<PetBehaviour> instance;
    // The latest wander destination (waypoint + offset).
    static inline engine::Vector3 newPos{};

    std::vector<engine::Handle<engine::Transform>> positionNodes;
    engine::Handle<engine::Transform> Target;
    int indexNode = 0;
    engine::Vector3 randomOffset{};
    engine::Vector3 startPos{};
    engine::Handle<engine::Transform> CenterPosition;
    // How far above the centre the pet is called, by age (an egg goes below it): set by the scene
    // to where its bodies stand.
    float adultCenterLift = 2.0f;
    float eggCenterLift = -2.0f;
    float MinX = -10.0f;
    float MaxX = 10.0f;
    float speed = 1.0f;
    // The chest the pet carries back from trips and treasure hunts.
    engine::Handle<AxolotlChest> Chest;
    engine::CallbackList<> OnNewTargetPosition;

    // Stops the wander and walks straight to the target, `step` of the way per fixed step.
    void CallTargetMovement(engine::Vector3 target, float step, std::function<void()> onEnd = nullptr);
    // Walks to the tank's centre: an egg 2 units lower, an adult 2 units higher.
    void CallCenterAxolotl(std::function<void()> onEnd = nullptr);
    void StopMoving();
    // Wanders again after 3 s, unless the age's experience is complete.
    void ResumeMoving();

    bool moving() const { return moveEnum.isRunning() || resume_.isRunning(); }

protected:
    void Start() override;

private:
    void ChooseWaypoint();
    void StartWander();
    void Animate(const char* flag, bool value);
    engine::Routine Wander();
    engine::Routine Walk(engine::Vector3 target, float step, std::function<void()> onEnd);
    engine::Routine ResumeAfterWait();

    engine::Coroutine moveEnum;
    engine::Coroutine resume_;
};

} // namespace game
