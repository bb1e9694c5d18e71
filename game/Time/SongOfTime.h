#pragma once
// The pause hub of the main scene: records the device time of the last pause or quit under
// "PAUSE_KEY_" and tells the need timers when the app comes back.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace game {

class SongOfTime : public engine::MonoBehaviour {
public:
    // Raised with the device's local time of the return.
    using SongOfTimeDel = engine::Event<engine::DateTime>;

    static inline const std::string pauseKey = "PAUSE_KEY_";

    static SongOfTimeDel& OnResume();
    // The device time of the last pause or quit, or the date that means never.
    static engine::DateTime pauseDate();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace game
