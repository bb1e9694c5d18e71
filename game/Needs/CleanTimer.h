#pragma once
// The clean need's timer: its start date is "CleanTimerStart" in the timestamp store.
#include "game/Needs/NeedTimer.h"

namespace game {

class ShowerheadBehaviour;

class CleanTimer : public NeedTimer {
public:
    static inline const std::string timerString = "CleanTimerStart";
    // The first timer created; later ones leave it unchanged.
    static inline engine::Handle<CleanTimer> instance;

    CleanTimer() : NeedTimer(timerString, eAxolotlStat::CLEAN) {}

    void StartCleanLoop() { RestartTimer(); }
    // Whose dirt sprites show an unclean pet.
    engine::Handle<ShowerheadBehaviour> showerhead;

    // The operations on whichever timer the scene holds (the store alone when it holds none).
    static void AddValueOf(int points) { AddValueTo(instance.Get(), timerString, points); }
    static void SetValuePerPercentageOf(int percent) { SetValuePerPercentageTo(instance.Get(), timerString, percent); }
    static void EmptyTimeOf() { EmptyTimeTo(instance.Get(), timerString, eAxolotlStat::CLEAN); }

protected:
    void Awake() override;
    void OnCurveRunning() override;
    void OnCurveEnded() override;
};

} // namespace game
