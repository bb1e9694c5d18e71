#pragma once
// The pet's four needs over the preference store: no copy is kept in memory, so every level
// survives a crash. Each stat has an event slot that the bars and the growth logic follow.
#include "engine/core/Event.h"

#include "game/Pet/eAxolotlStat.h"

#include <array>
#include <string>

namespace game {

class AxolotlStats {
public:
    // Raised with the new (clamped) level.
    using StatDelegate = engine::Event<float>;

    static inline const std::string dataName = "AXOLOTLSTAT_";
    // Per stat; only the sleep entry is read (the sleep timer on resume).
    static constexpr std::array<float, eAxolotlStatCount> statLoss{0.1f, 0.1f, 0.1f, 0.1f};
    static inline bool Initialized = false;

    static std::array<StatDelegate, eAxolotlStatCount>& StatEvents();

    static std::string KeyOf(eAxolotlStat stat) { return dataName + std::string(EnumName(stat)); }

    static float GetStat(eAxolotlStat stat);
    // Clamps to 0..100, writes, then raises the stat's slot with the stored value.
    static void SetStat(eAxolotlStat stat, float value);
    // After the first tutorial: love, food and clean all at 100 (sleep is not tested).
    static bool CheckFullStats();
    // Empties the love, hunger and clean timers; sleep is untouched.
    static void ResetAllStats();
    static void SetStatsAt(int value);
    static void SubtractStatsValue(int value);
};

} // namespace game
