#pragma once
// The love need's timer: its start date is "LoveTimerStart" in the timestamp store.
#include "game/Needs/NeedTimer.h"

namespace game {

class LoveTimer : public NeedTimer {
public:
    static inline const std::string timerString = "LoveTimerStart";
    // The first timer created; later ones leave it unchanged.
    static inline engine::Handle<LoveTimer> instance;

    LoveTimer() : NeedTimer(timerString, eAxolotlStat::LOVE) {}

    void StartLoveLoop() { RestartTimer(); }
    void SubtractValuePerPercentage(int percent) { SetValuePerPercentage(percent); }

    // The operations on whichever timer the scene holds (the store alone when it holds none).
    static void AddValueOf(int points) { AddValueTo(instance.Get(), timerString, points); }
    static void SetValuePerPercentageOf(int percent) { SetValuePerPercentageTo(instance.Get(), timerString, percent); }
    static void EmptyTimeOf() { EmptyTimeTo(instance.Get(), timerString, eAxolotlStat::LOVE); }

protected:
    void Awake() override;
    void OnCurveRunning() override;
    void OnCurveEnded() override;
};

} // namespace game
