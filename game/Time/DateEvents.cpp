#include "game/Time/DateEvents.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include <optional>

namespace game {
namespace {

// Insertion order matters: the save writes entries in the order they were first seen.
struct Store {
    std::optional<std::vector<std::pair<std::string, engine::DateTime>>> dates;
    bool dataLoaded = false;
};

Store& S() {
    static Store s;
    return s;
}

engine::ProcessResetRegistration reset{"DateEvents", [] { S() = Store{}; }};

std::pair<std::string, engine::DateTime>* Find(const std::string& name) {
    if (!S().dates) return nullptr;
    for (auto& p : *S().dates) {
        if (p.first == name) return &p;
    }
    return nullptr;
}

} // namespace

engine::DateTime DateEvents::NeverDate() { return engine::DateTime(2010, 1, 1, 0, 0, 0, engine::DateTimeKind::Local); }

bool DateEvents::DataLoaded() { return S().dataLoaded; }

std::string DateEvents::DateToString(engine::DateTime date) { return date.ToString("yyyy-MM-dd HH:mm:ss.fffffff"); }

bool DateEvents::StringToDate(const std::string& text, engine::DateTime& out) {
    engine::DateTime parsed;
    if (!engine::DateTime::TryParse(text, parsed)) return false;
    // A text with a zone marker names a UTC instant; everything else is local wall time.
    out = parsed.Kind() == engine::DateTimeKind::Utc
              ? parsed.ToLocalTime()
              : engine::DateTime::SpecifyKind(parsed, engine::DateTimeKind::Local);
    return true;
}

engine::DateTime DateEvents::GetDate(const std::string& name) {
    if (!S().dataLoaded) LoadDateData();
    if (auto* p = Find(name)) return p->second;
    return NeverDate();
}

void DateEvents::UpdateDatePair(const std::string& name, engine::DateTime date) {
    if (!S().dates) LoadDateData();
    if (auto* p = Find(name)) {
        p->second = date;
    } else {
        S().dates->emplace_back(name, date);
    }
    SaveDates();
}

void DateEvents::AddDatePair(const std::string& name, engine::DateTime date) {
    if (Find(name)) return; // the first occurrence wins
    S().dates->emplace_back(name, date);
}

void DateEvents::LoadDateData() {
    S().dates.emplace();
    for (int i = 0;; ++i) {
        const std::string indexKey = indexPrefix + std::to_string(i);
        if (!engine::PlayerPrefs::HasKey(indexKey)) break; // a gap ends the index
        const std::string name = engine::PlayerPrefs::GetString(indexKey);
        if (!engine::PlayerPrefs::HasKey(name)) continue;
        engine::DateTime date;
        if (!StringToDate(engine::PlayerPrefs::GetString(name), date)) {
            // One unreadable date must not cost the others; the name reads as never again.
            engine::Log::Warning("DateEvents: unreadable date under \"" + name + "\" skipped");
            continue;
        }
        AddDatePair(name, date);
    }
    S().dataLoaded = true;
}

void DateEvents::SaveDates() {
    int i = 0;
    for (const auto& [name, date] : *S().dates) {
        engine::PlayerPrefs::SetString(indexPrefix + std::to_string(i), name);
        engine::PlayerPrefs::SetString(name, DateToString(date));
        ++i;
    }
}

} // namespace game
