/*
 * Models a day cut into blocks and builds that model from JSON. The lookups walk colorByPeriod
 * from the front, so the vector's order places the periods: each one's blocks begin where the
 * previous one's end. The period counts need not add up to dayDuration, and blocks that no period
 * covers belong to none. FromJson fills a fresh object entry by entry, so a bad entry costs only
 * itself.
 */
#include "framework/TimeManager/TimeConfiguration.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fw {

// An unlisted period covers 0 blocks.
int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    for (const auto& [key, ui] : colorByPeriod)
        if (key == period) return ui.blocksOnDay;
    return 0;
}

// Keeps a running start while walking the periods. With Dawn at 6 blocks and Day at 12, index 6 is
// outside [0, 6), start moves to 6, and [6, 18) gives Day.
eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
    if (index < 0 || index > dayDuration) return eDayPeriods::none;
    long long start = 0;
    for (const auto& [key, ui] : colorByPeriod) {
        // A negative count is taken as zero so that start never moves back, and the wide type
        // keeps the sum of int counts from overflowing.
        long long blocks = std::max(ui.blocksOnDay, 0);
        if (index >= start && index < start + blocks) return key;
        start += blocks;
    }
    return eDayPeriods::none;
}

// Gives one entry per block, in period order. Periods of 6 and 12 blocks in a day of 24 give 18
// entries and then 6 fillers; periods that exceed the day are not cut.
std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() const {
    std::vector<TimeManagementUI> day;
    for (const auto& [key, ui] : colorByPeriod) {
        TimeManagementUI entry = ui;
        entry.ownerPeriod = key;
        for (int i = 0; i < ui.blocksOnDay; ++i) day.push_back(entry);
    }
    TimeManagementUI filler;
    filler.ownerPeriod = eDayPeriods::none;
    filler.blocksOnDay = 1;
    filler.periodColor = engine::Color{1.f, 1.f, 1.f, 1.f};
    filler.textColor = engine::Color{0.5f, 0.5f, 0.5f, 1.f};
    while (static_cast<long long>(day.size()) < dayDuration) day.push_back(filler);
    return day;
}

// Counts whole hours since the origin and wraps them by the day. With 60-minute hours and 24
// blocks, 2000-01-02 01:30 is 1530 minutes, 25.5 hours, truncated to 25, so block 1.
int TimeConfiguration::GetCurrentTimePeriod(engine::DateTime time) const {
    static const engine::DateTime origin(2000, 1, 1);
    if (hourDurationInMinutes == 0) {
        // A zero-length hour has no block to name; the day's first block is the safe answer.
        engine::Log::Warning("TimeConfiguration: hourDurationInMinutes is 0");
        return 0;
    }
    double minutes = (time - origin).TotalMinutes();
    double quotient = std::trunc(minutes / hourDurationInMinutes);
    // Converting a double outside int's range is undefined, so the clamp must come before the
    // cast.
    quotient = std::clamp(quotient, static_cast<double>(std::numeric_limits<int>::min()),
                          static_cast<double>(std::numeric_limits<int>::max()));
    int block = static_cast<int>(quotient);
    // A remainder by zero is undefined; a day without length returns the unwrapped count.
    if (dayDuration == 0) return block;
    return block % dayDuration;
}

namespace {
engine::Color ReadColor(const engine::Json& j, engine::Color fallback) {
    if (!j.is_object()) return fallback;
    // Each channel falls back by itself: an object with only r at 0.5 over a white fallback gives
    // 0.5, 1, 1, 1.
    auto channel = [&](const char* name, float def) {
        auto it = j.find(name);
        return it != j.end() && it->is_number() ? it->get<float>() : def;
    };
    return {channel("r", fallback.r), channel("g", fallback.g), channel("b", fallback.b), channel("a", fallback.a)};
}

int ReadInt(const engine::Json& j, const char* name, int fallback) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    // Read wide first so the range can be checked: 3000000000 gives the fallback, not a wrapped
    // int.
    auto v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(v);
}
} // namespace

TimeConfiguration TimeConfiguration::FromJson(std::string_view text) {
    TimeConfiguration config;
    auto parsed = engine::ParseJson(text);
    if (!parsed.ok() || !parsed.value.is_object()) {
        engine::Log::Warning("TimeConfiguration: the asset does not read; using the defaults");
        return config;
    }
    const auto& j = parsed.value;
    config.minuteDuration = ReadInt(j, "minuteDuration", config.minuteDuration);
    config.hourDurationInMinutes = ReadInt(j, "hourDurationInMinutes", config.hourDurationInMinutes);
    config.dayDuration = ReadInt(j, "dayDuration", config.dayDuration);
    if (auto it = j.find("dayPeriodNames"); it != j.end() && it->is_array()) {
        // A list in the asset replaces the default names instead of adding to them, so an empty
        // array leaves no names.
        config.dayPeriodNames.clear();
        for (const auto& n : *it)
            if (n.is_string()) config.dayPeriodNames.push_back(n.get<std::string>());
    }
    if (auto it = j.find("colorByPeriod"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            std::optional<eDayPeriods> key;
            if (e.is_object() && e.contains("key")) {
                const auto& k = e["key"];
                if (k.is_string())
                    key = ParseDayPeriod(k.get<std::string>());
                else if (k.is_number_integer() && k.get<long long>() >= 0 && k.get<long long>() <= 4)
                    key = static_cast<eDayPeriods>(k.get<int>());
            }
            if (!key) {
                engine::Log::Warning("TimeConfiguration: skipping an entry without a known period");
                continue;
            }
            // Periods must stay unique: GetBlocksPerPeriod stops at the first match while the
            // index walk counts every entry, so a duplicate would make them disagree.
            bool seen = std::any_of(config.colorByPeriod.begin(), config.colorByPeriod.end(),
                                    [&](const auto& p) { return p.first == *key; });
            if (seen) {
                engine::Log::Warning("TimeConfiguration: period " + std::string(ToString(*key)) + " listed twice");
                continue;
            }
            TimeManagementUI ui;
            // Without a value the period is still listed, with the default colours and one block.
            const engine::Json& value = e.contains("value") ? e["value"] : engine::Json::object();
            if (value.is_object()) {
                ui.periodColor =
                    ReadColor(value.contains("periodColor") ? value["periodColor"] : engine::Json(), ui.periodColor);
                ui.textColor =
                    ReadColor(value.contains("textColor") ? value["textColor"] : engine::Json(), ui.textColor);
                ui.blocksOnDay = ReadInt(value, "blocksOnDay", ui.blocksOnDay);
            }
            ui.ownerPeriod = *key;
            config.colorByPeriod.emplace_back(*key, ui);
        }
    }
    return config;
}

} // namespace fw
