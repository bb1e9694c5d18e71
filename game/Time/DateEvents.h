#pragma once
// The game's store of named timestamps (need timers' start dates, cool-downs, the last pause).
// Loaded from the preference store on first use and written back whole on every change: index
// keys "SavedTime_Key_<i>" name the entries, and each name is itself the key of its date text.
#include "engine/core/DateTime.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class DateEvents {
public:
    static inline const std::string indexPrefix = "SavedTime_Key_";

    // The stored date of the name, or NeverDate() when the name was never written.
    static engine::DateTime GetDate(const std::string& name);
    // Sets (replaces or adds) the name's date and writes the whole store.
    static void UpdateDatePair(const std::string& name, engine::DateTime date);

    // 1 January 2010 00:00: what an absent name reads as; timers write it to mean "long ago".
    static engine::DateTime NeverDate();

    static bool DataLoaded();

    // The date text: "yyyy-MM-dd HH:mm:ss.fffffff" in local wall time.
    static std::string DateToString(engine::DateTime date);
    // Reads a date text back as local time; false when it does not parse.
    static bool StringToDate(const std::string& text, engine::DateTime& out);

private:
    static void LoadDateData();
    static void SaveDates();
    static void AddDatePair(const std::string& name, engine::DateTime date);
};

} // namespace game
