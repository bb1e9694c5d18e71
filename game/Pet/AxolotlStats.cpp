/*
 * Reads and writes the pet's need levels in the preference store and tells a stat's listeners
 * about each write. SetStat is the one path here that stores a level, so clamping and notification
 * stay together. The bulk methods pass their change on to the love, hunger and clean timers; of
 * these, SetStatsAt alone also writes the levels, sleep included.
 */
#include "game/Pet/AxolotlStats.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Needs/CleanTimer.h"
#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

engine::ProcessResetRegistration reset{"AxolotlStats", [] {
                                           for (auto& e : AxolotlStats::StatEvents()) e.Clear();
                                           AxolotlStats::Initialized = false;
                                       }};

} // namespace

std::array<AxolotlStats::StatDelegate, eAxolotlStatCount>& AxolotlStats::StatEvents() {
    static std::array<StatDelegate, eAxolotlStatCount> events;
    return events;
}

float AxolotlStats::GetStat(eAxolotlStat stat) { return engine::PlayerPrefs::GetFloat(KeyOf(stat), 0.0f); }

void AxolotlStats::SetStat(eAxolotlStat stat, float value) {
    // A NaN would slip through min/max and poison the stored level; it means nothing, read it as 0.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 100.0f);
    // Stored before the event is raised, so a listener that calls GetStat sees the new level.
    // SetStat(FOOD, 130) stores and raises 100.
    engine::PlayerPrefs::SetFloat(KeyOf(stat), clamped);
    auto& slot = StatEvents()[static_cast<std::size_t>(stat)];
    if (slot.HasSubscribers()) slot.Invoke(clamped);
}

bool AxolotlStats::CheckFullStats() {
    // SetStat caps levels at 100, so this asks for exactly full: 99.9 fails.
    return TutorialManager::IsFirstTutorialDone() && GetStat(eAxolotlStat::CLEAN) >= 100.0f &&
           GetStat(eAxolotlStat::LOVE) >= 100.0f && GetStat(eAxolotlStat::FOOD) >= 100.0f;
}

void AxolotlStats::ResetAllStats() {
    LoveTimer::EmptyTimeOf();
    HungerTimer::EmptyTimeOf();
    CleanTimer::EmptyTimeOf();
}

void AxolotlStats::SetStatsAt(int value) {
    const auto v = static_cast<float>(value);
    SetStat(eAxolotlStat::FOOD, v);
    SetStat(eAxolotlStat::LOVE, v);
    SetStat(eAxolotlStat::SLEEP, v);
    SetStat(eAxolotlStat::CLEAN, v);
    LoveTimer::SetValuePerPercentageOf(value);
    HungerTimer::SetValuePerPercentageOf(value);
    CleanTimer::SetValuePerPercentageOf(value);
}

void AxolotlStats::SubtractStatsValue(int value) {
    // The timers take a signed change, so a loss of 10 goes to each as -10.
    LoveTimer::AddValueOf(-value);
    HungerTimer::AddValueOf(-value);
    CleanTimer::AddValueOf(-value);
}

} // namespace game
