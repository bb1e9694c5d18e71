/*
 * Opens the daily-reward window only while a static gate allows it, and reopens that gate on a
 * process reset.
 */
#include "game/DailyReward/Pearltle.h"

#include "engine/core/ProcessReset.h"

namespace game {

bool Pearltle::canOpen = true;

namespace {
engine::ProcessResetRegistration reset{"Pearltle", [] { Pearltle::canOpen = true; }};
} // namespace

void Pearltle::OpenPearltle() {
    if (!canOpen) return;
    if (auto* window = dailyReward.Get()) window->SetActive(true);
}

} // namespace game
