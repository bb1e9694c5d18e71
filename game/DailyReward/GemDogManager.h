#pragma once
// The gem dog's schedule: when the trusted clock passes the stored date, the day's offer is
// reset, the badge shows on the main screen and the next date is set to 10:00 of the following
// day. Checked 3 s into the game, every 30 s after and whenever the dog's window opens; missed
// days are not made up.
#include "engine/core/DateTime.h"
#include "engine/prefs/CachedPref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace engine {
class TextLabel;
}

namespace game {

class GemDogUI;

class GemDogManager : public engine::MonoBehaviour {
public:
    static inline const std::string spawnDateKey = "GEMDOG_SPAWNDATE";
    static inline const std::string countKey = "GEMDOG_COUNT";
    static inline const std::string notifiedKey = "GemDogNotified";
    static constexpr int rewardHour = 10;
    static constexpr float checkEvery = 30.f;

    // Set when the component is created.
    static inline engine::Handle<GemDogManager> instance;

    engine::Handle<engine::TextLabel> TimeLeftLabel;
    engine::Handle<GemDogUI> gemdogUI;
    // Game time of the next check.
    float LastCheck = 3.f;
    engine::Handle<engine::GameObject> dailyNotification;
    std::string spawnKey = "GEMDOG_READYTOPLAY";

    static engine::DateTime TriggerTime();
    static void SetTriggerTime(engine::DateTime when);
    // The time to the next reward: whole hours of the span, then its minutes ("24h30m").
    static std::string TimeLeft();
    static bool CanTrigger();
    static int GemDogCount();

    void CheckGemDogTimes();
    void SetGemDogFutureData();
    void DrawGemDogTimer();
    // Makes the next day's reward due now (the promotional-code command).
    void CheatDailyReward();
    void OpenGemDogStore() {}
    bool CanSpawn() const;
    void SetCanSpawn(bool value);
    static bool CanNotify();

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    engine::CachedInt notified_{notifiedKey}; // read every fixed step for the badge
};

} // namespace game
