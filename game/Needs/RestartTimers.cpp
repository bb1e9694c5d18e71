/*
 * Polls the debug keys each frame and applies at most one change to the needs. The keys form one
 * else-if chain, so when several go down in the same frame the first in the order A, D, F, G wins.
 */
#include "game/Needs/RestartTimers.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

#include "game/Needs/CleanTimer.h"
#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Needs/SleepTimer.h"
#include "game/Pet/AxolotlStats.h"

namespace game {

void RestartTimers::Update() {
    if (!engine::Application::debugKeys()) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::A)) {
        // The static form accepts an empty handle: the stored date still moves, only the loop
        // restart is left out.
        LoveTimer::AddValueTo(loveTimer.Get(), LoveTimer::timerString, 5);
    } else if (Input::GetKeyDown(KeyCode::D)) {
        HungerTimer::AddValueTo(hungerTimer.Get(), HungerTimer::timerString, 5);
    } else if (Input::GetKeyDown(KeyCode::F)) {
        AxolotlStats::SetStat(eAxolotlStat::SLEEP, AxolotlStats::GetStat(eAxolotlStat::SLEEP) + 5.0f);
    } else if (Input::GetKeyDown(KeyCode::G)) {
        CleanTimer::SetValuePerPercentageOf(0);
        LoveTimer::SetValuePerPercentageTo(loveTimer.Get(), LoveTimer::timerString, 0);
        HungerTimer::SetValuePerPercentageTo(hungerTimer.Get(), HungerTimer::timerString, 0);
    }
}

} // namespace game
