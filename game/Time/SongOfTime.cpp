/*
 * Stores the device clock's time through DateEvents when the app pauses or quits. On return it
 * passes the current time to OnResume's subscribers and leaves the stored date alone, so a handler
 * can subtract pauseDate() from the time it receives.
 */
#include "game/Time/SongOfTime.h"

#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"

#include "game/Time/DateEvents.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"SongOfTime", [] { SongOfTime::OnResume().Clear(); }};
} // namespace

SongOfTime::SongOfTimeDel& SongOfTime::OnResume() {
    static SongOfTimeDel e;
    return e;
}

engine::DateTime SongOfTime::pauseDate() { return DateEvents::GetDate(pauseKey); }

void SongOfTime::OnApplicationPause(bool paused) {
    if (paused) {
        DateEvents::UpdateDatePair(pauseKey, engine::platform::Platform::deviceClock()->Now());
    } else if (OnResume().HasSubscribers()) {
        OnResume().Invoke(engine::platform::Platform::deviceClock()->Now());
    }
}

void SongOfTime::OnApplicationQuit() {
    DateEvents::UpdateDatePair(pauseKey, engine::platform::Platform::deviceClock()->Now());
}

} // namespace game
