#pragma once
// The hunger need's timer: its start date is "HungerTimeStart" in the timestamp store.
#include "engine/scene/GameObject.h"

#include "game/Needs/NeedTimer.h"

#include <array>

namespace game {

class HungerTimer : public NeedTimer {
public:
    static inline const std::string timerString = "HungerTimeStart";
    // The first timer created; later ones leave it unchanged.
    static inline engine::Handle<HungerTimer> instance;

    HungerTimer() : NeedTimer(timerString, eAxolotlStat::FOOD) {}

    void StartHungerLoop() { RestartTimer(); }
    // The hunger effect of BABY, CHILD and ADULT (index age - 1).
    std::array<engine::Handle<engine::GameObject>, 3> hungerParticles{};

    void EnableHungerParticles(int age, bool on);

    // The operations on whichever timer the scene holds (the store alone when it holds none).
    static void AddValueOf(int points) { AddValueTo(instance.Get(), timerString, points); }
    static void SetValuePerPercentageOf(int percent) { SetValuePerPercentageTo(instance.Get(), timerString, percent); }
    static void EmptyTimeOf() { EmptyTimeTo(instance.Get(), timerString, eAxolotlStat::FOOD); }

protected:
    void Awake() override;
    void OnCurveRunning() override;
    void OnCurveEnded() override;
};

} // namespace game
